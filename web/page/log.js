// ---- The log --------------------------------------------------------------------------
// Each reply, as the game writes it, goes into an entry of the log: a paragraph a line, a
// menu's choices as a list (in the order of their numbers, a two-column menu's left column
// first). A new entry begins with each command typed.
const EntriesKept = 200;
const PauseHeard = 'Press a key to go on.';
let entry = null;
let logLine = '';

function newEntry() {
  entry = document.createElement('div');
  log.append(entry);
  while (log.childElementCount > EntriesKept) log.firstElementChild.remove();
}

function logRow(text) {
  const trimmed = text.trim();
  if (trimmed === '') return;
  if (entry === null) newEntry();
  if (MenuChoice.test(trimmed)) {
    let list = entry.lastElementChild;
    if (list?.tagName !== 'UL') {
      list = document.createElement('ul');
      list.left = 0;         // how many of its items are a left column's
      entry.append(list);
    }
    // A row of two columns holds two choices: the left one goes after the left column's
    // others, the right one at the end.
    const [left, ...right] = trimmed.split(/ {3,}/);
    const item = (choice) => Object.assign(document.createElement('li'), { textContent: choice });
    list.insertBefore(item(left), list.children[list.left] ?? null);
    list.left += 1;
    for (const choice of right) list.append(item(choice));
  } else {
    const paragraph = document.createElement('p');
    paragraph.textContent = trimmed;
    entry.append(paragraph);
  }
}

// A pause for a key is heard once, after the passage it ends; the sign beside the field is
// seen, not heard.
function logPause() {
  endLogRow();
  logRow(PauseHeard);
}

// The log's rows are cut as the screen's are; the row being written goes out when a read
// begins, so that the prompt is heard too.
function endLogRow() {
  logRow(logLine);
  logLine = '';
}

function logText(text) {
  eachRowPiece(text, () => logLine.length, (piece) => { logLine += piece; }, endLogRow);
}

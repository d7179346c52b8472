// ---- The log --------------------------------------------------------------------------
// Each reply, as the game writes it, goes into an entry of the log: a paragraph a line, a
// menu's choices as a list. A new entry begins with each command typed.
const EntriesKept = 200;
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
      entry.append(list);
    }
    // A row of two columns holds two choices.
    for (const choice of trimmed.split(/ {3,}/)) {
      const item = document.createElement('li');
      item.textContent = choice;
      list.append(item);
    }
  } else {
    const paragraph = document.createElement('p');
    paragraph.textContent = trimmed;
    entry.append(paragraph);
  }
}

// The log's rows are cut as the screen's are; the row being written goes out when a read
// begins, so that the prompt is heard too.
function endLogRow() {
  logRow(logLine);
  logLine = '';
}

function logText(text) {
  for (const c of text) {
    if (c === '\n') endLogRow();
    else if (c !== '\r') {
      if (logLine.length >= Columns) endLogRow();
      logLine += c;
    }
  }
}

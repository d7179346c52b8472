// ---- The screen -----------------------------------------------------------------------
// An element per row of 80 columns, spans in the game's colours. A clear starts a new
// screen. Each finished row is marked with what it is, so that a narrow window can flow
// the game's paragraphs and keep its menus and centred lines as they are laid out.
const colours = { text: null, background: null };
let row = null;            // the row being written
let rowText = '';
let previous = null;       // the finished row before it: { flow, long }
const RowsKept = 2000;
// A menu's choice: "1) Black", "s) save new game".
const MenuChoice = /^\w\) /;

function newRow() {
  row = document.createElement('div');
  row.className = 'row open';
  rowText = '';
  rowsBox.append(row);
  while (rowsBox.childElementCount > RowsKept) rowsBox.firstElementChild.remove();
}

// What a finished row is: blank, a centred line, a menu's choice, a row of a paragraph
// (which flows on into the next when the game broke it near the right edge), or laid out.
// A row that is indented begins a paragraph of its own, as the game's paragraphs and the
// lines of what is in a room do, however long the row before it.
function finishRow() {
  const text = rowText;
  const kinds = ['row'];
  const trimmed = text.trim();
  const leading = text.length - text.trimStart().length;
  const long = text.trimEnd().length >= 60;
  let flow = false;
  if (trimmed === '') kinds.push('blank');
  else if (MenuChoice.test(trimmed)) kinds.push('menu');
  else if (leading >= 8) kinds.push('centre');
  else if (!/\S {3,}\S/.test(trimmed)) {
    const goesOn = leading === 0 && previous?.flow && previous.long;
    flow = long || goesOn;
    kinds.push(flow ? 'flow' : 'prose');
    if (flow && !goesOn) kinds.push('start');
  } else kinds.push('laid');
  row.className = kinds.join(' ');
  previous = { flow, long };
  newRow();
}

function clearScreen() {
  rowsBox.replaceChildren();
  screen.style.backgroundColor = colours.background ? `var(--c${colours.background})` : '';
  previous = null;
  newRow();
}

function addText(text) {
  if (text === '') return;
  const last = row.lastChild;
  if (last && last.dataset.text === String(colours.text) && last.dataset.background === String(colours.background)) {
    last.textContent += text;
  } else {
    const span = document.createElement('span');
    span.dataset.text = String(colours.text);
    span.dataset.background = String(colours.background);
    if (colours.text !== null) span.style.color = `var(--c${colours.text})`;
    if (colours.background !== null) span.style.backgroundColor = `var(--c${colours.background})`;
    span.textContent = text;
    row.append(span);
  }
  rowText += text;
}

// Plain text cut into rows as a terminal writes it, a piece at a time: a line end finishes
// the row, and a row that reaches 80 columns goes on in the next, as a terminal wraps.
// length() is the row's length so far, piece(text) adds to it, endRow() finishes it. The
// screen and the log cut their rows alike.
function eachRowPiece(text, length, piece, endRow) {
  let k = 0;
  while (k < text.length) {
    if (text[k] === '\n') {
      endRow();
      k += 1;
      continue;
    }
    if (text[k] === '\r') { k += 1; continue; }
    if (length() >= Columns) endRow();
    let end = text.indexOf('\n', k);
    if (end < 0) end = text.length;
    end = Math.min(end, k + Columns - length());
    piece(text.slice(k, end).replace(/\r/g, ''));
    k = end;
  }
}

function writePlain(text) {
  eachRowPiece(text, () => rowText.length, addText, finishRow);
}

// The colours an SGR escape's parameters set, into colours.
function takeColours(parameters, colours) {
  for (const part of parameters.split(';')) {
    const n = Number(part || 0);
    if (n === 0) colours.text = colours.background = null;
    else if (n >= 30 && n <= 37) colours.text = n - 30;
    else if (n >= 90 && n <= 97) colours.text = n - 90 + 8;
    else if (n >= 40 && n <= 47) colours.background = n - 40;
  }
}

// The game's colours: SGR 30-37 and 90-97 for the text, 40-47 for the background, by ANSI
// number (the page's palette gives each its PC shade); 2J clears. What is heard goes into the
// transcript and the log too; the screen since its last clear is kept for a game taken up
// again (resume.js).
function show(text, heard = true) {
  keepShown(text, colours);
  const plainText = (plain) => {
    writePlain(plain);
    if (!heard) return;
    transcript.push(plain);
    logText(plain);
  };
  let k = 0;
  const escape = /\x1b\[([0-9;]*)([A-Za-z])/g;
  let match;
  while ((match = escape.exec(text)) !== null) {
    plainText(text.slice(k, match.index));
    k = escape.lastIndex;
    if (match[2] === 'J' && match[1] === '2') clearScreen();
    if (match[2] === 'm') takeColours(match[1], colours);
  }
  plainText(text.slice(k));
  keepInView();
}

// The latest text in view: the screen scrolls its history within its 25 rows on a wide
// window, and the page scrolls on a narrow one.
function keepInView() {
  requestAnimationFrame(() => {
    screen.scrollTop = screen.scrollHeight;
    form.scrollIntoView({ block: 'nearest' });
  });
}

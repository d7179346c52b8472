// The page around the game: the screen drawn as the page's own text, the command line (a
// native text input, so phone keyboards, dictation, paste and screen readers work), a polite
// log that hears every reply, the transcript, the timed pauses, and the saved games kept in
// the browser. The game (voidmoth.js) calls the functions of Module.voidmoth (start.js);
// index.html made Module as the page opened, and holds the game's files in Module.files.
//
// The build joins the files of web/page/ into the one script page.js, in the order
// cmake/Web.cmake lists them, inside one function: they share its names, and each runs its
// statements as the page loads, after the files before it. This one holds what they share.
// The transfers (transfer.js) are a script of their own, later.js, at the end of the page.

// The game's files by name, as the game names them (world/FileNames.h; index.html asks for
// the world and the start by name too).
const TableFile = 'voidmoth.tbl';
const SaveFiles = ['voidmoth.001', 'voidmoth.002', 'voidmoth.003', 'voidmoth.004', 'voidmoth.005',
  'voidmoth.006', 'voidmoth.007', 'voidmoth.008', 'voidmoth.009'];
const CheckFile = 'voidmoth.chk';
// What the browser keeps: the table and the saves.
const SavedFiles = [TableFile, ...SaveFiles];
function stateFile(position) { return SaveFiles[position - 1]; }

const Columns = 80;

// What the page's tests and benchmark look at: how many reads the game has begun, what the
// latest waits for ('line', 'key' or null once answered), when the first began (milliseconds
// since the page was opened), whether the game has ended, and the transcript so far.
const state = {
  reads: 0, waiting: null, firstRead: null, ended: false,
  transcript: () => transcript.join(''),
};
window.voidmothPage = state;

const screen = document.getElementById('screen');
const rowsBox = document.getElementById('rows');
const form = document.getElementById('command-line');
const input = document.getElementById('command');
const sign = document.getElementById('pause-sign');
const log = document.getElementById('log');
const statusLine = document.getElementById('status');

// The page's own sentences: the latest of each kind, so the status always says what is true now.
const notes = new Map();
function note(kind, text) {
  if (text) notes.set(kind, text); else notes.delete(kind);
  statusLine.textContent = Array.from(notes.values()).join(' ');
}
state.note = note;

// ---- The transcript -------------------------------------------------------------------
// What the screen shows without its colours, and each line typed, as a scripted run
// writes it: a key's answer and the pause sign are no part of it.
const transcript = [];

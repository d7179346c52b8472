// The page around the game: the terminal that shows the 80 by 25 screen, the line editor and
// the single keys the game reads, the timed pauses, and the saved games kept in the browser.
// The game (voidmoth.js) calls the functions of Module.voidmoth below.
'use strict';

(function () {
  // The game plays in PlayDirectory, where the data files are put for it. Its saved games are
  // copied to StoreDirectory, which the browser keeps (IndexedDB), whenever they change.
  const PlayDirectory = '/voidmoth';
  const StoreDirectory = '/voidmoth-saves';
  const SavedFiles = ['voidmoth.tbl', ...[1, 2, 3, 4, 5, 6, 7, 8, 9].map((position) => `voidmoth.00${position}`)];
  const Columns = 80;
  const Rows = 25;
  // Added for the browser tests: "?pauses=off" plays the closing credits without their pauses,
  // as a script does.
  const pausesOn = new URLSearchParams(location.search).get('pauses') !== 'off';

  // What the page's tests and benchmark look at: the terminal, how many reads the game has
  // begun, what the latest waits for ('line', 'key' or null once answered), when the first
  // began (milliseconds since the page was opened), and whether the game has ended.
  const state = { terminal: null, reads: 0, waiting: null, firstRead: null, ended: false };
  window.voidmothPage = state;

  const statusLine = document.getElementById('status');
  const filesStatus = document.getElementById('files-status');

  // ---- The screen ---------------------------------------------------------------------
  // The PC text-mode palette, in ANSI order: ANSI yellow is PC brown, and black is black.
  const terminal = new Terminal({
    cols: Columns,
    rows: Rows,
    convertEol: true,
    screenReaderMode: true,
    // A clear keeps what was shown in the scrollback, so the whole game can be read back.
    scrollOnEraseInDisplay: true,
    scrollback: 10000,
    cursorBlink: false,
    fontFamily: 'monospace',
    fontSize: 16,
    theme: {
      foreground: '#aaaaaa', background: '#000000', cursor: '#aaaaaa',
      black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
      blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
      brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55',
      brightYellow: '#ffff55', brightBlue: '#5555ff', brightMagenta: '#ff55ff',
      brightCyan: '#55ffff', brightWhite: '#ffffff',
    },
  });
  terminal.open(document.getElementById('screen'));
  state.terminal = terminal;
  // Tab leaves the screen for the buttons beside it: the game reads no Tab.
  terminal.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
  terminal.focus();

  function show(text) {
    return new Promise((resolve) => terminal.write(text, resolve));
  }

  // ---- What the player types ------------------------------------------------------------
  // Typed input is cut into keys (an escape sequence is one key) and queued until the game
  // reads it, so nothing typed ahead is lost.
  const keys = [];
  let reader = null;      // { line: bool, keepInHistory, resolve } while the game waits
  let pumping = false;

  function cutIntoKeys(data) {
    let k = 0;
    while (k < data.length) {
      let end = k + 1;
      if (data[k] === '\x1b' && data[end] === '[') {
        end += 1;
        while (end < data.length && !(data.charCodeAt(end) >= 0x40 && data.charCodeAt(end) <= 0x7e)) end += 1;
        end = Math.min(end + 1, data.length);
      } else if (data[k] === '\x1b' && data[end] === 'O') {
        end = Math.min(end + 2, data.length);
      } else if (data.codePointAt(k) > 0xffff) {
        end = k + 2;
      }
      keys.push(data.slice(k, end));
      k = end;
    }
  }

  terminal.onData((data) => {
    cutIntoKeys(data);
    pump();
  });

  // The line editor: Backspace, Delete, the left and right arrows, Home and End, and the up
  // and down arrows through the command lines typed before.
  const history = [];
  // The line starts at a marker of the terminal, which follows its row as the screen scrolls
  // and old rows leave the scrollback.
  const editor = { text: [], cursor: 0, start: null, startColumn: 0, recalled: 0, draft: [] };

  async function startLine() {
    await show('');
    const buffer = terminal.buffer.active;
    editor.text = [];
    editor.cursor = 0;
    editor.start?.dispose();
    editor.start = terminal.registerMarker(0);
    editor.startColumn = Math.min(buffer.cursorX, Columns - 1);
    editor.recalled = history.length;
    editor.draft = [];
  }

  // Writes the line anew from where it starts and puts the cursor where the editor has it.
  async function redraw() {
    const row = editor.start.line - terminal.buffer.active.baseY;
    await show(`\x1b[${row + 1};${editor.startColumn + 1}H\x1b[J` + editor.text.join(''));
    if (editor.cursor === editor.text.length) return;
    const top = editor.start.line - terminal.buffer.active.baseY;
    const at = editor.startColumn + editor.cursor;
    await show(`\x1b[${top + Math.floor(at / Columns) + 1};${(at % Columns) + 1}H`);
  }

  function recall(entry) {
    editor.text = Array.from(entry);
    editor.cursor = editor.text.length;
  }

  // Handles one key of a line being typed; the finished line, or null while it goes on.
  async function editLine(key) {
    const text = editor.text;
    switch (key) {
      case '\r':
      case '\n': {
        if (editor.cursor !== text.length) {
          editor.cursor = text.length;
          await redraw();
        }
        await show('\n');
        return text.join('');
      }
      case '\x7f':
      case '\b':
        if (editor.cursor === 0) return null;
        text.splice(--editor.cursor, 1);
        break;
      case '\x1b[3~':
        if (editor.cursor === text.length) return null;
        text.splice(editor.cursor, 1);
        break;
      case '\x1b[D': case '\x1bOD':
        if (editor.cursor === 0) return null;
        editor.cursor -= 1;
        break;
      case '\x1b[C': case '\x1bOC':
        if (editor.cursor === text.length) return null;
        editor.cursor += 1;
        break;
      case '\x1b[H': case '\x1bOH': case '\x1b[1~':
        editor.cursor = 0;
        break;
      case '\x1b[F': case '\x1bOF': case '\x1b[4~':
        editor.cursor = text.length;
        break;
      case '\x1b[A': case '\x1bOA':
        if (editor.recalled === 0) return null;
        if (editor.recalled === history.length) editor.draft = text.slice();
        recall(history[--editor.recalled]);
        break;
      case '\x1b[B': case '\x1bOB':
        if (editor.recalled === history.length) return null;
        editor.recalled += 1;
        recall(editor.recalled === history.length ? editor.draft.join('') : history[editor.recalled]);
        break;
      default:
        if (key.charCodeAt(0) < 32 || key === '\x7f') return null;  // other keys mean nothing here
        text.splice(editor.cursor++, 0, key);
        if (editor.cursor === text.length) {
          await show(key);
          return null;
        }
    }
    await redraw();
    return null;
  }

  // The key the game reads: the first byte of what the key sends, 13 for Enter.
  function keyCode(key) {
    if (key === '\r' || key === '\n') return 13;
    return new TextEncoder().encode(key)[0];
  }

  async function pump() {
    if (pumping) return;
    pumping = true;
    while (reader !== null && keys.length > 0) {
      const key = keys.shift();
      const waiting = reader;
      if (!waiting.line) {
        finishRead(keyCode(key));
        continue;
      }
      const line = await editLine(key);
      if (line === null) continue;
      if (waiting.keepInHistory && line !== '') history.push(line);
      finishRead(line);
    }
    pumping = false;
  }

  function finishRead(answer) {
    const resolve = reader.resolve;
    reader = null;
    state.waiting = null;
    resolve(answer);
  }

  function waitFor(line, keepInHistory) {
    return new Promise((resolve) => {
      reader = { line, keepInHistory, resolve };
      state.reads += 1;
      if (state.firstRead === null) state.firstRead = performance.now();
      state.waiting = line ? 'line' : 'key';
      pump();
    });
  }

  // ---- Saved games ----------------------------------------------------------------------
  const slotChoice = document.getElementById('slot');
  const downloadButton = document.getElementById('download');
  const uploadButton = document.getElementById('upload');
  const uploadFile = document.getElementById('upload-file');
  let shownNames = null;

  function fileSystem() { return Module.FS; }

  function stateFile(position) { return `voidmoth.00${position}`; }

  // The saved games' names as the game keeps them in voidmoth.tbl: the count, then a name a line.
  function savedNames() {
    let lines;
    try {
      lines = fileSystem().readFile(`${PlayDirectory}/voidmoth.tbl`, { encoding: 'utf8' }).split(/\r?\n/);
    } catch (error) {
      return [];
    }
    const count = Math.max(0, Math.min(9, parseInt(lines[0], 10) || 0));
    return lines.slice(1, 1 + count);
  }

  function showSavedGames() {
    const names = savedNames();
    const key = JSON.stringify(names);
    if (key === shownNames) return;
    shownNames = key;
    const chosen = slotChoice.value;
    slotChoice.replaceChildren();
    names.forEach((name, index) => {
      const option = document.createElement('option');
      option.value = String(index + 1);
      option.textContent = `${index + 1}) ${name}`;
      slotChoice.append(option);
    });
    if (names.length === 0) {
      const option = document.createElement('option');
      option.textContent = 'none yet: save in the game first';
      slotChoice.append(option);
    } else if (chosen && Number(chosen) <= names.length) {
      slotChoice.value = chosen;
    }
    slotChoice.disabled = downloadButton.disabled = uploadButton.disabled = names.length === 0;
  }

  // When each saved file was last copied to the store.
  const keptTimes = new Map();

  // Copies the saved files that changed since they were last kept to the store and writes
  // the store through to the browser's storage.
  function keep() {
    const fs = fileSystem();
    let changed = false;
    for (const name of SavedFiles) {
      let time;
      try {
        time = fs.stat(`${PlayDirectory}/${name}`).mtime.getTime();
      } catch (error) {
        continue;
      }
      if (keptTimes.get(name) === time) continue;
      fs.writeFile(`${StoreDirectory}/${name}`, fs.readFile(`${PlayDirectory}/${name}`));
      keptTimes.set(name, time);
      changed = true;
    }
    if (!changed) return Promise.resolve();
    showSavedGames();
    return new Promise((resolve) => {
      fs.syncfs(false, (error) => {
        if (error) statusLine.textContent = `Saved games could not be kept in this browser (${error}).`;
        resolve();
      });
    });
  }

  downloadButton.addEventListener('click', () => {
    const name = stateFile(slotChoice.value);
    let bytes;
    try {
      bytes = fileSystem().readFile(`${PlayDirectory}/${name}`);
    } catch (error) {
      filesStatus.textContent = `${name} is not there.`;
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    filesStatus.textContent = `Downloaded ${name}.`;
  });

  // An uploaded file replaces the chosen saved game; the game's own restore reads it (and
  // refuses it if it is damaged).
  uploadButton.addEventListener('click', () => uploadFile.click());
  uploadFile.addEventListener('change', async () => {
    const file = uploadFile.files[0];
    uploadFile.value = '';
    if (!file) return;
    const position = slotChoice.value;
    const name = stateFile(position);
    try {
      fileSystem().writeFile(`${PlayDirectory}/${name}`, new Uint8Array(await file.arrayBuffer()));
    } catch (error) {
      filesStatus.textContent = `${file.name} could not be stored (${error}).`;
      return;
    }
    await keep();
    filesStatus.textContent = `${file.name} is now position ${position}: type "restore" and press ${position}.`;
    terminal.focus();
  });

  // ---- The game -------------------------------------------------------------------------
  const dataFiles = ['voidmoth.dat', 'voidmoth.000'].map((name) =>
    fetch(name).then((response) => {
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      return response.arrayBuffer();
    }).then((bytes) => [name, new Uint8Array(bytes)]));

  async function start() {
    const fs = fileSystem();
    fs.mkdir(StoreDirectory);
    fs.mount(fs.filesystems.IDBFS, {}, StoreDirectory);
    await new Promise((resolve) => fs.syncfs(true, (error) => {
      if (error) statusLine.textContent = `Saved games are not kept in this browser (${error}).`;
      resolve();
    }));
    fs.mkdir(PlayDirectory);
    for (const name of SavedFiles) {
      try {
        fs.writeFile(`${PlayDirectory}/${name}`, fs.readFile(`${StoreDirectory}/${name}`));
      } catch (error) {
        continue;
      }
      keptTimes.set(name, fs.stat(`${PlayDirectory}/${name}`).mtime.getTime());
    }
    try {
      for (const [name, bytes] of await Promise.all(dataFiles)) fs.writeFile(`${PlayDirectory}/${name}`, bytes);
    } catch (error) {
      statusLine.textContent = `The game's data could not be loaded (${error.message}).`;
    }
    fs.chdir(PlayDirectory);
    showSavedGames();
    Module.callMain([]);
  }

  // The game ends by exit(), which the runtime throws past the page's last wait: that is its
  // normal end, not an error.
  window.addEventListener('unhandledrejection', (event) => {
    if (event.reason?.name === 'ExitStatus') event.preventDefault();
  });

  window.Module = {
    voidmoth: {
      show: (text) => { terminal.write(text); },
      readLine: (keepInHistory) => startLine().then(() => waitFor(true, keepInHistory)),
      readKey: () => waitFor(false, false),
      wait: (milliseconds) => new Promise((resolve) => setTimeout(resolve, pausesOn ? milliseconds : 0)),
      keep,
    },
    onRuntimeInitialized: () => { start(); },
    onExit: () => {
      state.ended = true;
      statusLine.textContent = 'The game has ended. Reload the page to play again.';
    },
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };
})();

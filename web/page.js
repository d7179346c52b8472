// The page around the game: the screen drawn as the page's own text, the command line (a
// native text input, so phone keyboards, dictation, paste and screen readers work), a polite
// log that hears every reply, the transcript, the timed pauses, and the saved games kept in
// the browser. The game (voidmoth.js) calls the functions of Module.voidmoth below; index.html
// made Module as the page opened, and holds the game's files in Module.files.
'use strict';

(function () {
  const TableFile = 'voidmoth.tbl';
  const SavedFiles = [TableFile, ...[1, 2, 3, 4, 5, 6, 7, 8, 9].map((position) => stateFile(position))];
  const Columns = 80;
  const HistoryLimit = 500;
  const HistoryKey = 'voidmoth.history';
  // Added for the browser tests: "?pauses=off" plays the closing credits without their pauses,
  // as a script does.
  const pausesOn = new URLSearchParams(location.search).get('pauses') !== 'off';

  function stateFile(position) { return `voidmoth.00${position}`; }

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
      flow = long || (previous?.flow && previous.long);
      kinds.push(flow ? 'flow' : 'prose');
      if (flow && !(previous?.flow && previous.long)) kinds.push('start');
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

  // Writes plain text: a line end finishes the row; a row that reaches 80 columns goes on in
  // the next, as a terminal wraps.
  function writePlain(text) {
    let k = 0;
    while (k < text.length) {
      if (text[k] === '\n') {
        finishRow();
        k += 1;
        continue;
      }
      if (text[k] === '\r') { k += 1; continue; }
      if (rowText.length >= Columns) finishRow();
      let end = text.indexOf('\n', k);
      if (end < 0) end = text.length;
      end = Math.min(end, k + Columns - rowText.length);
      addText(text.slice(k, end).replace(/\r/g, ''));
      k = end;
    }
  }

  // The game's colours: SGR 30-37 and 90-97 for the text, 40-47 for the background, by ANSI
  // number (the page's palette gives each its PC shade); 2J clears.
  function show(text) {
    let k = 0;
    const escape = /\x1b\[([0-9;]*)([A-Za-z])/g;
    let match;
    while ((match = escape.exec(text)) !== null) {
      const plain = text.slice(k, match.index);
      writePlain(plain);
      transcript.push(plain);
      logText(plain);
      k = escape.lastIndex;
      if (match[2] === 'J' && match[1] === '2') clearScreen();
      if (match[2] !== 'm') continue;
      for (const part of match[1].split(';')) {
        const n = Number(part || 0);
        if (n === 0) colours.text = colours.background = null;
        else if (n >= 30 && n <= 37) colours.text = n - 30;
        else if (n >= 90 && n <= 97) colours.text = n - 90 + 8;
        else if (n >= 40 && n <= 47) colours.background = n - 40;
      }
    }
    const rest = text.slice(k);
    writePlain(rest);
    transcript.push(rest);
    logText(rest);
    keepInView();
  }

  function keepInView() {
    requestAnimationFrame(() => form.scrollIntoView({ block: 'nearest' }));
  }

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

  // ---- What the player types ------------------------------------------------------------
  // What is typed while the game is busy is queued as keys ('\r' for Enter) until the game
  // reads it, so nothing typed ahead is lost.
  const keys = [];
  let reader = null;         // { line, keepInHistory, resolve } while the game waits
  let skipEnter = false;     // the next Enter on an empty line belongs to the key before

  // The commands typed before, in this visit and the ones before it: read when the first line
  // is typed or recalled, not while the page starts.
  let history = null;
  let recalled = null;       // the entry recalled; null while none is
  function commands() { return history ??= loadHistory(); }
  let draft = '';

  function loadHistory() {
    try {
      const kept = JSON.parse(localStorage.getItem(HistoryKey) ?? '[]');
      return Array.isArray(kept) ? kept.filter((line) => typeof line === 'string').slice(-HistoryLimit) : [];
    } catch (error) {
      return [];
    }
  }

  function remember(line) {
    commands().push(line);
    if (history.length > HistoryLimit) history.splice(0, history.length - HistoryLimit);
    try {
      localStorage.setItem(HistoryKey, JSON.stringify(history));
    } catch (error) {
      // A browser that keeps nothing keeps the history for the visit.
    }
  }

  // A key's code as the game reads it: the first byte of what the key sends, 13 for Enter.
  function keyCode(key) {
    if (key === '\r' || key === '\n') return 13;
    return new TextEncoder().encode(key)[0];
  }

  function finishRead(answer) {
    const resolve = reader.resolve;
    reader = null;
    state.waiting = null;
    form.classList.remove('key');
    resolve(answer);
  }

  // An Enter on an empty line right after a menu key is that key's: dropped, not an answer.
  function dropsEnter(line) {
    const skip = skipEnter;
    skipEnter = false;
    return skip && line === '';
  }

  function answerLine(line) {
    if (dropsEnter(line)) return;
    const waiting = reader;
    const echo = `${line}\n`;
    transcript.push(echo);
    newEntry();
    writePlain(echo);
    logText(echo);
    keepInView();
    if (waiting.keepInHistory && line !== '') remember(line);
    recalled = null;
    draft = '';
    finishRead(line);
  }

  function answerKey(key) {
    if (key === '\r' && dropsEnter('')) return;
    skipEnter = false;
    newEntry();
    finishRead(keyCode(key));
  }

  // Hands the game what was typed ahead, as far as it goes.
  function pump() {
    while (reader !== null) {
      if (!reader.line) {
        if (keys.length > 0) answerKey(keys.shift());
        else if (input.value !== '') {
          const [first] = input.value;
          input.value = input.value.slice(first.length);
          answerKey(first);
        } else return;
      } else {
        const end = keys.indexOf('\r');
        if (end < 0) {
          if (keys.length > 0) input.value = keys.splice(0).join('') + input.value;
          return;
        }
        const line = keys.splice(0, end + 1).slice(0, -1).join('');
        answerLine(line);
      }
    }
  }

  function waitFor(line, keepInHistory) {
    return new Promise((resolve) => {
      reader = { line, keepInHistory, resolve };
      state.reads += 1;
      if (state.firstRead === null) {
        state.firstRead = performance.now();
        performance.mark('voidmoth: first prompt');
        // Focused once there is something to answer: a focus forces the page's first layout.
        input.focus({ preventScroll: true });
      }
      state.waiting = line ? 'line' : 'key';
      form.classList.toggle('key', !line);
      endLogRow();
      pump();
    });
  }

  // Enter: the line is the answer, or, while the game is busy, queued with its Enter.
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const line = input.value;
    input.value = '';
    if (reader?.line) answerLine(line);
    else if (reader) answerKey('\r');
    else keys.push(...line, '\r');
    pump();
  });

  // A key question takes the first key typed: a key that a keyboard sends as itself, or the
  // text a phone's keyboard inserts (its keydown is code 229), or the end of a composition.
  input.addEventListener('keydown', (event) => {
    if (event.isComposing || event.keyCode === 229) return;
    if (reader !== null && !reader.line && event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
      event.preventDefault();
      answerKey(event.key);
      return;
    }
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      event.preventDefault();
      recall(event.key === 'ArrowUp' ? -1 : 1);
    }
  });

  input.addEventListener('input', (event) => {
    if (event.isComposing) return;
    if (reader !== null && !reader.line) pump();
  });
  input.addEventListener('compositionend', () => {
    if (reader !== null && !reader.line) pump();
  });

  // The up and down arrows go through the command lines typed before, the line being typed kept.
  function recall(step) {
    const history = commands();
    recalled ??= history.length;
    const to = recalled + step;
    if (to < 0 || to > history.length) return;
    if (recalled === history.length) draft = input.value;
    recalled = to;
    input.value = to === history.length ? draft : history[to];
    input.setSelectionRange(input.value.length, input.value.length);
  }

  // A tap on the screen reaches the command line; while the game waits for a key, it is the key.
  screen.addEventListener('click', () => {
    if (window.getSelection()?.toString()) return;
    if (reader !== null && !reader.line) answerKey('\r');
    input.focus({ preventScroll: true });
  });

  // ---- The browser's store --------------------------------------------------------------
  // readAll() gives every kept file by name, write(files) keeps the files given (once it is
  // done they survive a reload), lock() waits until this tab alone may save and gives the
  // function that lets the others in again.
  function openStore() {
    const Files = 'files';
    let memory = null;
    const Refused = 'This browser keeps no saved games for this page: they last until the page is closed.';
    function inMemory(files) {
      if (memory === null) {
        memory = new Map(files ?? []);
        note('store', Refused);
      }
      return null;
    }
    // Opened as the page opens, so that the first menu finds it open.
    let database = new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open('voidmoth', 1);
      } catch (error) {
        resolve(null);
        return;
      }
      // A browser that never answers is taken as one that refuses.
      const late = setTimeout(() => resolve(null), 5000);
      request.onupgradeneeded = () => {
        request.result.createObjectStore(Files);
      };
      request.onsuccess = () => { clearTimeout(late); resolve(request.result); };
      request.onerror = () => { clearTimeout(late); resolve(null); };
    }).then((opened) => opened ?? inMemory());

    function done(transaction) {
      return new Promise((resolve, reject) => {
        transaction.oncomplete = () => resolve();
        transaction.onerror = transaction.onabort = () => reject(transaction.error ?? new Error('refused'));
      });
    }

    async function filesOf(opened) {
      const transaction = opened.transaction(Files, 'readonly');
      const names = transaction.objectStore(Files).getAllKeys();
      const contents = transaction.objectStore(Files).getAll();
      await done(transaction);
      return names.result.map((name, k) => [name, new Uint8Array(contents.result[k])]);
    }

    // A store that fails later goes on in memory, with what it held.
    async function fallBack(opened) {
      let files = [];
      try { files = await filesOf(opened); } catch (error) { /* nothing could be read */ }
      database = Promise.resolve(inMemory(files));
    }

    async function readAll() {
      const opened = await database;
      if (opened !== null) {
        try {
          return new Map(await filesOf(opened));
        } catch (error) {
          await fallBack(opened);
        }
      }
      return new Map(memory);
    }

    async function write(changed) {
      const opened = await database;
      if (opened !== null) {
        try {
          const transaction = opened.transaction(Files, 'readwrite', { durability: 'strict' });
          for (const [name, bytes] of changed) {
            if (bytes === null) transaction.objectStore(Files).delete(name);
            else transaction.objectStore(Files).put(bytes, name);
          }
          await done(transaction);
          return;
        } catch (error) {
          await fallBack(opened);
        }
      }
      for (const [name, bytes] of changed) {
        if (bytes === null) memory.delete(name); else memory.set(name, bytes);
      }
    }

    async function lock() {
      if (!navigator.locks) return () => {};
      try {
        return await new Promise((resolve, reject) => {
          navigator.locks.request('voidmoth-saves', () => new Promise((release) => resolve(release))).catch(reject);
        });
      } catch (error) {
        return () => {};
      }
    }

    return { readAll, write, lock };
  }

  // ---- Saved games ----------------------------------------------------------------------
  // The store is the browser's IndexedDB, or, where the browser refuses it, the page's memory
  // for the visit. Tabs take turns through a Web Lock, and every save reads the store anew
  // under it, so no tab writes over a game another tab saved.
  const store = openStore();
  // What this game last read from the store or wrote to it, by file.
  const known = new Map();

  // The game's files by name: the data files, the saved games and what the game writes.
  const playFiles = Module.files;
  function readPlayFile(name) { return playFiles.get(name) ?? null; }

  function same(a, b) {
    if (a === null || b === null) return a === b;
    return a.length === b.length && a.every((byte, k) => byte === b[k]);
  }

  // Brings the game's files up to date with the store.
  async function refresh() {
    const files = await store.readAll();
    for (const name of SavedFiles) {
      const bytes = files.get(name) ?? null;
      if (same(bytes, known.get(name) ?? null) && same(bytes, readPlayFile(name))) continue;
      if (bytes === null) playFiles.delete(name); else playFiles.set(name, bytes);
      known.set(name, bytes);
    }
  }

  // What the game changed since the store was read, by file (null: taken away).
  function changes() {
    const changed = new Map();
    for (const name of SavedFiles) {
      const bytes = readPlayFile(name);
      if (!same(bytes, known.get(name) ?? null)) changed.set(name, bytes);
    }
    return changed;
  }

  // Writes to the store what the game changed since it was read.
  async function persist() {
    const changed = changes();
    if (changed.size === 0) return;
    await store.write(changed);
    for (const [name, bytes] of changed) known.set(name, bytes);
  }

  let held = null;           // the lock's release while this game holds it

  async function lock() {
    held = await store.lock();
    await refresh();
    return true;
  }

  async function unlock() {
    try {
      await persist();
    } finally {
      held?.();
      held = null;
    }
  }

  // Before every wait for the player: what the game saved is kept, under the lock.
  async function keep() {
    if (held !== null || changes().size === 0) return persist();
    const release = await store.lock();
    try {
      await persist();
    } finally {
      release();
    }
  }

  state.saves = { refresh, lock, unlock, keep, readPlayFile, known, playFiles, SavedFiles, stateFile };

  // ---- Saved games in and out -----------------------------------------------------------
  // Download all: one tar of the table and every save, which unpacked into a terminal's save
  // directory restores them all there. Upload: such a tar (replacing all, after asking), or
  // one voidmoth.00N into a new position or over a chosen one. Every save uploaded is first
  // checked as the game checks a file it restores; a damaged or foreign file changes nothing.
  const filesStatus = document.getElementById('files-status');
  const ask = document.getElementById('ask');
  const uploadFile = document.getElementById('upload-file');
  const TarName = 'voidmoth-saves.tar';
  const Block = 512;
  const NameLength = 30;     // the longest name the game keeps for a saved game

  function saveNames() {
    const table = readPlayFile(TableFile);
    if (table === null) return [];
    // The game writes the names as they were typed, in UTF-8.
    const lines = new TextDecoder().decode(table).split(/\r?\n/);
    const count = Math.max(0, Math.min(9, parseInt(lines[0], 10) || 0));
    return Array.from({ length: count }, (unused, k) => lines[k + 1] ?? '');
  }

  function tableOf(names) {
    return new TextEncoder().encode([String(names.length), ...names].map((line) => `${line}\r\n`).join(''));
  }

  function latin1(text) { return Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff); }

  function octal(number, width) { return number.toString(8).padStart(width - 1, '0') + '\0'; }

  function tar(files) {
    const parts = [];
    for (const [name, bytes] of files) {
      const header = new Uint8Array(Block);
      const put = (offset, text) => header.set(latin1(text), offset);
      put(0, name);
      put(100, octal(0o644, 8));
      put(108, octal(0, 8));
      put(116, octal(0, 8));
      put(124, octal(bytes.length, 12));
      put(136, octal(Math.floor(Date.now() / 1000), 12));
      put(148, '        ');
      put(156, '0');
      put(257, 'ustar\x0000');
      put(148, octal(header.reduce((sum, byte) => sum + byte, 0), 7) + ' ');
      parts.push(header, bytes, new Uint8Array((Block - (bytes.length % Block)) % Block));
    }
    parts.push(new Uint8Array(2 * Block));
    return new Blob(parts, { type: 'application/x-tar' });
  }

  // The files of a tar by name, or null when bytes are no tar.
  function untar(bytes) {
    if (bytes.length < Block || new TextDecoder('latin1').decode(bytes.subarray(257, 262)) !== 'ustar') return null;
    const files = new Map();
    const text = (from, length) => new TextDecoder('latin1').decode(bytes.subarray(from, from + length)).replace(/\0.*$/s, '');
    for (let at = 0; at + Block <= bytes.length;) {
      const name = text(at, 100);
      if (name === '') break;
      const size = parseInt(text(at + 124, 12).trim() || '0', 8);
      const type = text(at + 156, 1);
      if (!(size >= 0) || at + Block + size > bytes.length) return null;
      if (type === '0' || type === '') files.set(name.replace(/^(\.\/)+/, ''), bytes.slice(at + Block, at + Block + size));
      at += Block + Math.ceil(size / Block) * Block;
    }
    return files;
  }

  function offer(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  document.getElementById('download-all').addEventListener('click', async () => {
    await refresh();
    const files = SavedFiles.map((name) => [name, readPlayFile(name)]).filter(([, bytes]) => bytes !== null);
    if (files.length === 0) {
      filesStatus.textContent = 'There are no saved games yet: type "save" in the game first.';
      return;
    }
    offer(tar(files), TarName);
    filesStatus.textContent = `Downloaded ${TarName}: ${saveNames().length} saved games and their names.`;
  });

  document.getElementById('transcript').addEventListener('click', () => {
    offer(new Blob([state.transcript()], { type: 'text/plain' }), 'voidmoth-transcript.txt');
    filesStatus.textContent = 'Downloaded voidmoth-transcript.txt.';
  });

  // Whether the game would restore bytes as a saved game.
  function restorable(bytes) {
    const check = 'voidmoth.chk';
    playFiles.set(check, bytes);
    try {
      // Called straight, not through ccall, which would take the game's wait for this call's.
      return Module._VoidMothCanRestore() === 1;
    } finally {
      playFiles.delete(check);
    }
  }

  // Asks a question beside the screen: the choices are [label, action] pairs, an action
  // given the text typed when the question has a field for it.
  function question(text, choices, field = null) {
    ask.replaceChildren();
    const words = document.createElement('p');
    words.textContent = text;
    ask.append(words);
    let typed = null;
    if (field !== null) {
      const label = document.createElement('label');
      label.textContent = `${field} `;
      typed = document.createElement('input');
      typed.type = 'text';
      typed.maxLength = NameLength;
      typed.autocapitalize = 'off';
      typed.spellcheck = false;
      label.append(typed);
      ask.append(label);
    }
    const buttons = document.createElement('p');
    for (const [label, action] of choices) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.addEventListener('click', async () => {
        ask.hidden = true;
        ask.replaceChildren();
        await action(typed?.value ?? '');
        input.focus({ preventScroll: true });
      });
      buttons.append(button);
    }
    ask.append(buttons);
    ask.hidden = false;
    (typed ?? buttons.firstElementChild).focus();
  }

  const Cancel = ['Cancel', () => { filesStatus.textContent = 'Nothing was changed.'; }];

  // Replaces saved games under the lock, as a save does: change(names) edits the game's files
  // and says what it did.
  async function underLock(change) {
    await lock();
    let said;
    try {
      said = change(saveNames());
    } finally {
      await unlock();
    }
    filesStatus.textContent = said;
  }

  function uploadAll(name, files) {
    const saves = SavedFiles.filter((file) => file !== TableFile && files.has(file));
    const damaged = saves.find((file) => !restorable(files.get(file)));
    if (damaged !== undefined || !files.has(TableFile)) {
      filesStatus.textContent = damaged !== undefined
        ? `${name} is refused: ${damaged} in it is damaged or is no saved game of Void Moth. Nothing was changed.`
        : `${name} is refused: it holds no ${TableFile}, the table of the saved games' names. Nothing was changed.`;
      return;
    }
    question(`Replace every saved game here with the ${saves.length} in ${name}?`, [
      ['Replace all', () => underLock(() => {
        for (const file of SavedFiles) {
          if (files.has(file)) playFiles.set(file, files.get(file)); else playFiles.delete(file);
        }
        return `The saved games of ${name} are here now: type "restore" to choose one.`;
      })],
      Cancel,
    ]);
  }

  function uploadOne(name, bytes) {
    if (!restorable(bytes)) {
      filesStatus.textContent = `${name} is refused: it is damaged or is no saved game of Void Moth. Nothing was changed.`;
      return;
    }
    const names = saveNames();
    const put = (position, kept) => {
      playFiles.set(stateFile(position), bytes);
      playFiles.set(TableFile, tableOf(kept));
      return `${name} is position ${position}, "${kept[position - 1]}": type "restore" and press ${position}.`;
    };
    // Over a position that another tab saved over meanwhile, nothing is written: the player
    // chooses again, as the game's own menu asks again.
    const choices = names.map((saved, k) => [`Over ${k + 1}) ${saved}`,
      () => underLock((now) => {
        if (k < now.length && now[k] !== saved) return `Another game has just saved over position ${k + 1}; choose again.`;
        return k < now.length ? put(k + 1, now) : put(now.length + 1, [...now, saved]);
      })]);
    if (names.length < 9) {
      choices.unshift(['As a new game', (typed) => underLock((now) => {
        if (now.length >= 9) return 'All nine positions are in use: upload it over one of them.';
        return put(now.length + 1, [...now, typed.trim() || name.replace(/[\r\n]/g, '').slice(0, NameLength)]);
      })]);
    }
    const named = names.length < 9 ? ' A new game takes the name typed here.' : '';
    question(`Where does ${name} go?${named}`, [...choices, Cancel], names.length < 9 ? 'Name' : null);
  }

  document.getElementById('upload').addEventListener('click', () => uploadFile.click());
  uploadFile.addEventListener('change', async () => {
    const file = uploadFile.files[0];
    uploadFile.value = '';
    if (!file) return;
    await refresh();
    const bytes = new Uint8Array(await file.arrayBuffer());
    const files = untar(bytes);
    if (files !== null) uploadAll(file.name, files);
    else uploadOne(file.name, bytes);
  });

  // ---- The game -------------------------------------------------------------------------
  // The page opened from a file, or a data file that does not come: a sentence saying what to do.
  const ServeIt = 'Serve the folder with a web server (for example "python3 -m http.server" in it) and open its address.';
  function failedToLoad(what) {
    note('load', `The game could not be loaded (${what}). ${location.protocol === 'file:' ? ServeIt : 'Check the connection and reload the page.'}`);
  }

  // The program, its data files and what index.html asked for: a failure is said at once.
  Promise.all([...Module.data, Module.program]).catch((error) => failedToLoad(error.message));

  // The game starts once the program has run its own start (Module.ready) and the data files
  // are in. The benchmark reads where the first screen's time goes from these marks.
  async function start() {
    if (Module.missing) {
      failedToLoad('voidmoth.js did not arrive');
      return;
    }
    performance.mark('voidmoth: program ready');
    let files;
    try {
      files = await Promise.all(Module.data);
    } catch (error) {
      return;
    }
    performance.mark('voidmoth: data files');
    for (const [name, bytes] of files) playFiles.set(name, bytes);
    // The saved games are no part of the start: the save and restore menus read the store
    // afresh as they open, and it has been read since the page opened.
    clearScreen();
    Module.callMain([]);
  }

  // The game ends by exit(), which the runtime throws past the page's last wait: that is its
  // normal end, not an error.
  window.addEventListener('unhandledrejection', (event) => {
    if (event.reason?.name === 'ExitStatus') event.preventDefault();
  });

  if (location.protocol === 'file:') failedToLoad('it was opened from a file');

  Object.assign(Module, {
    voidmoth: {
      show,
      readLine: (keepInHistory) => waitFor(true, keepInHistory),
      readKey: () => waitFor(false, false),
      wait: (milliseconds) => new Promise((resolve) => setTimeout(resolve, pausesOn ? milliseconds : 0)),
      keep,
      refresh,
      lock,
      unlock,
      skipEnterTypedNext: () => { skipEnter = true; },
      dropTypedAhead: () => {
        keys.length = 0;
        input.value = '';
        skipEnter = false;
      },
      pauseSign: (shown) => { sign.hidden = !shown; },
    },
    onAbort: (what) => failedToLoad(String(what)),
    onExit: () => {
      endLogRow();
      state.ended = true;
      input.disabled = true;
      note('game', 'The game has ended. Reload the page to play again.');
    },
    begin: start,
  });
  if (Module.ready || Module.missing) start();

  // The site kept for offline play, registered once the page has loaded.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
})();

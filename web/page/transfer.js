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
  playFiles.set(CheckFile, bytes);
  try {
    // Called straight, not through ccall, which would take the game's wait for this call's.
    return Module._VoidMothTakeInSave() === 1;
  } finally {
    playFiles.delete(CheckFile);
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
  const saves = SaveFiles.filter((file) => files.has(file));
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

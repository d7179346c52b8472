// ---- Saved games in and out -----------------------------------------------------------
// Download all: one tar of the table and every save, which unpacked into a terminal's save
// directory restores them all there. Upload: such a tar, or its .tar.gz (replacing all, after
// asking), or one voidmoth.00N into a new position or over a chosen one. An upload is taken
// in as the game would have written it (each save's own lines, the table as the game reads
// it) or refused whole in one sentence, changing nothing.
//
// It is the last script of the page, in a function of its own: nothing of it is needed before
// the player asks for a transfer, and on a slow network the game begins before it arrives. It
// takes the saved games' names and store from what the page shares (store.js).
const { TableFile, SaveFiles, CheckFile, SavedFiles, stateFile, saveNames, same, refresh, lock, unlock,
  readPlayFile, playFiles } = window.voidmothPage.saves;
const input = document.getElementById('command');
const filesStatus = document.getElementById('files-status');
const ask = document.getElementById('ask');
const uploadFile = document.getElementById('upload-file');
const TarName = 'voidmoth-saves.tar';
const Block = 512;
const NameLength = 30;     // the longest name the game keeps for a saved game
// Far more than nine saves, their table and whatever else a save directory holds: a larger
// file, or a .tar.gz that unpacks larger, is no upload of saved games.
const LargestUpload = 256 * 1024 * 1024;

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

// The entries of a tar in order, { name, type, bytes }, or null when bytes are no tar (or a
// cut one). The type is tar's letter: '0' a file, '1' and '2' links, '5' a folder. A long
// name given before an entry (GNU's 'L' entry, a pax 'x' header's path) is that entry's.
function untar(bytes) {
  const latin = new TextDecoder('latin1');
  if (bytes.length < Block || latin.decode(bytes.subarray(257, 262)) !== 'ustar') return null;
  const text = (from, length) => latin.decode(bytes.subarray(from, from + length)).replace(/\0.*$/s, '');
  const entries = [];
  let longName = null;
  for (let at = 0; at + Block <= bytes.length;) {
    if (bytes.subarray(at, at + Block).every((byte) => byte === 0)) break;
    const field = text(at + 124, 12).trim();
    const size = /^[0-7]+$/.test(field) ? parseInt(field, 8) : field === '' ? 0 : NaN;
    if (!(size >= 0) || at + Block + size > bytes.length) return null;
    const type = text(at + 156, 1) || '0';
    const data = bytes.subarray(at + Block, at + Block + size);
    if (type === 'L') {
      longName = text(at + Block, size);
    } else if (type === 'x') {
      const path = /(?:^|\n)\d+ path=([^\n]*)\n/.exec(new TextDecoder().decode(data));
      if (path) longName = path[1];
    } else if (type !== 'g' && type !== 'K') {
      // POSIX tar keeps the start of a long name in a prefix field; GNU tar uses it otherwise.
      const prefix = latin.decode(bytes.subarray(at + 257, at + 265)) === 'ustar\x0000' ? text(at + 345, 155) : '';
      entries.push({ name: longName ?? (prefix === '' ? '' : `${prefix}/`) + text(at, 100), type, bytes: data });
      longName = null;
    }
    at += Block + Math.ceil(size / Block) * Block;
  }
  return entries;
}

// A .tar.gz unpacked by the browser itself; null when it is no gzip or unpacks too large.
async function gunzip(bytes) {
  if (bytes.length < 2 || bytes[0] !== 0x1f || bytes[1] !== 0x8b || typeof DecompressionStream !== 'function') return null;
  const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip')).getReader();
  const parts = [];
  let length = 0;
  try {
    for (let part = await reader.read(); !part.done; part = await reader.read()) {
      length += part.value.length;
      if (length > LargestUpload) {
        reader.cancel();
        return null;
      }
      parts.push(part.value);
    }
  } catch (error) {
    return null;
  }
  return joined(parts);
}

// The bytes of the parts one after the other.
function joined(parts) {
  const whole = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of parts) {
    whole.set(part, at);
    at += part.length;
  }
  return whole;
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
  offer(new Blob([window.voidmothPage.transcript()], { type: 'text/plain' }), 'voidmoth-transcript.txt');
  filesStatus.textContent = 'Downloaded voidmoth-transcript.txt.';
});

// A save as the game takes it in: its own lines, as the game would write them, or null when
// the game would refuse it as damaged or foreign.
function takeIn(bytes) {
  playFiles.set(CheckFile, bytes);
  try {
    // Called straight, not through ccall, which would take the game's wait for this call's.
    return Module._VoidMothTakeInSave() === 1 ? readPlayFile(CheckFile) : null;
  } finally {
    playFiles.delete(CheckFile);
  }
}

// Asks a question in a dialog named by the question, which is read as it opens: the choices
// are [label, action] pairs, an action given the text typed when the question has a field
// for it. Enter in the field chooses the first choice, Escape the last (Cancel).
function question(text, choices, field = null) {
  ask.replaceChildren();
  const words = document.createElement('p');
  words.id = 'ask-question';
  words.textContent = text;
  ask.append(words);
  let typed = null;
  let answered = false;
  async function answer(action) {
    if (answered) return;
    answered = true;
    ask.close();
    ask.replaceChildren();
    await action(typed?.value ?? '');
    // Unless the answer asked again.
    if (!ask.open) input.focus({ preventScroll: true });
  }
  if (field !== null) {
    const label = document.createElement('label');
    label.textContent = `${field} `;
    typed = document.createElement('input');
    typed.type = 'text';
    typed.maxLength = NameLength;
    typed.autocapitalize = 'off';
    typed.spellcheck = false;
    typed.enterKeyHint = 'done';
    typed.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      event.preventDefault();
      answer(choices[0][1]);
    });
    label.append(typed);
    ask.append(label);
  }
  const buttons = document.createElement('p');
  for (const [label, action] of choices) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.addEventListener('click', () => answer(action));
    buttons.append(button);
  }
  ask.append(buttons);
  ask.oncancel = (event) => {
    event.preventDefault();
    answer(choices.at(-1)[1]);
  };
  ask.showModal();
  (typed ?? buttons.firstElementChild).focus();
}

const Cancel = ['Cancel', () => { filesStatus.textContent = 'Nothing was changed.'; }];
const NotKept = 'The browser\'s storage for this page is full: nothing was changed.';

// Replaces saved games under the lock, as a save does: change(names) edits the game's files
// and says what it did, or gives null to write nothing and say nothing.
async function underLock(change) {
  await lock();
  let said;
  try {
    said = change(saveNames());
  } finally {
    if (!await unlock()) said = NotKept;
  }
  if (said !== null) filesStatus.textContent = said;
}

function games(count) { return count === 1 ? '1 saved game' : `${count} saved games`; }

// A table as the game reads one: the count from the first line's number (after blanks, the
// rest ignored, held to 0..9), then a name a line, each cut to the game's 30 bytes (an
// absent line an empty name). Gives the names' bytes, or null when the first line holds no
// number, as in no table the game ever wrote.
function readTable(bytes) {
  const lines = [];
  for (let at = 0; at < bytes.length;) {
    let end = bytes.indexOf(10, at);
    if (end < 0) end = bytes.length;
    lines.push(bytes.subarray(at, end));
    at = end + 1;
  }
  const first = /^[ \t]*([-+]?\d+)/.exec(new TextDecoder('latin1').decode(lines[0] ?? new Uint8Array(0)));
  if (first === null) return null;
  const count = Math.max(0, Math.min(SaveFiles.length, parseInt(first[1], 10)));
  return Array.from({ length: count }, (unused, k) => {
    let name = lines[k + 1] ?? new Uint8Array(0);
    const ended = name.indexOf(0);
    if (ended >= 0) name = name.subarray(0, ended);
    if (name.length > NameLength) return name.slice(0, NameLength);
    return name.at(-1) === 13 ? name.slice(0, -1) : name.slice();
  });
}

// The table as the game writes it, from the names' bytes.
function tableBytes(names) {
  const parts = [new TextEncoder().encode(`${names.length}\r\n`)];
  for (const name of names) parts.push(name, Uint8Array.of(13, 10));
  return joined(parts);
}

// What a tar's entries bring in, as the game's files by name, or the sentence that refuses
// it. Its files are taken under their own names, under "./" or in one folder; entries under
// ../, from the root, or links are never written anywhere, and refuse it.
function tarFiles(name, entries) {
  const refused = (why) => ({ refused: `${name} is refused: ${why}. Nothing was changed.` });
  const unsafe = [];
  const found = new Map();    // a file of the game's: the entry it came from
  for (const entry of entries) {
    const parts = entry.name.split('/').filter((part) => part !== '' && part !== '.');
    if (entry.name.startsWith('/')) unsafe.push(`"${entry.name}" (a name from the root)`);
    else if (parts.includes('..')) unsafe.push(`"${entry.name}" (a name under ../)`);
    else if (entry.type === '1' || entry.type === '2') unsafe.push(`"${entry.name}" (a link)`);
    else if (entry.type !== '0' && entry.type !== '7' && entry.type !== '5') unsafe.push(`"${entry.name}" (no plain file)`);
    if ((entry.type !== '0' && entry.type !== '7') || parts.length === 0 || parts.length > 2) continue;
    const file = parts.at(-1);
    if (!SavedFiles.includes(file)) continue;
    const before = found.get(file);
    if (before !== undefined && before.name !== entry.name) {
      return refused(`it holds ${file} twice, as "${before.name}" and "${entry.name}"`);
    }
    found.set(file, entry);
  }
  if (unsafe.length > 0) return refused(`it holds what is never written anywhere, ${unsafe.join(', ')}`);
  if (!found.has(TableFile)) return refused(`it holds no ${TableFile}, the table of the saved games' names`);
  const names = readTable(found.get(TableFile).bytes);
  if (names === null) return refused(`its ${TableFile} is no table of saved games: its first line holds no number`);
  const files = new Map([[TableFile, tableBytes(names)]]);
  for (let position = 1; position <= SaveFiles.length; position += 1) {
    const file = stateFile(position);
    const entry = found.get(file);
    if (position > names.length) {
      if (entry !== undefined) return refused(`${file} in it is a saved game its ${TableFile} does not name`);
      continue;
    }
    if (entry === undefined) return refused(`its ${TableFile} names position ${position}, but ${file} is not in it`);
    const taken = takeIn(entry.bytes);
    if (taken === null) return refused(`${file} in it is damaged or is no saved game of Void Moth`);
    files.set(file, taken);
  }
  return { files, count: names.length };
}

// The saved games as they stand, to tell whether another tab saved while a question was asked.
function savedNow() { return SavedFiles.map((file) => readPlayFile(file)); }
function sameSaves(a, b) { return a.every((bytes, k) => same(bytes, b[k])); }

function uploadAll(name, entries) {
  const taken = tarFiles(name, entries);
  if (taken.refused) {
    filesStatus.textContent = taken.refused;
    return;
  }
  const here = saveNames().length;
  const asked = savedNow();
  const lost = here === 0 ? 'No saved game here is lost' : `The ${games(here)} here will be lost`;
  question(`Replace every saved game here with those in ${name}? ${lost}, and ${games(taken.count)} come in.`, [
    ['Replace all', async () => {
      let meanwhile = false;
      await underLock(() => {
        // Another tab saved since the question was asked: it is asked again, with the games
        // as they are now.
        meanwhile = !sameSaves(savedNow(), asked);
        if (meanwhile) return 'Another game has just saved; answer again.';
        for (const file of SavedFiles) {
          if (taken.files.has(file)) playFiles.set(file, taken.files.get(file)); else playFiles.delete(file);
        }
        return `The saved games of ${name} are here now: type "restore" to choose one.`;
      });
      if (meanwhile) uploadAll(name, entries);
    }],
    Cancel,
  ]);
}

function uploadOne(name, bytes) {
  const taken = takeIn(bytes);
  if (taken === null) {
    filesStatus.textContent = `${name} is refused: it is damaged or is no saved game of Void Moth. Nothing was changed.`;
    return;
  }
  const names = saveNames();
  const put = (position, kept) => {
    playFiles.set(stateFile(position), taken);
    playFiles.set(TableFile, tableBytes(kept.map((saved) => new TextEncoder().encode(saved))));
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
  if (file.size > LargestUpload) {
    filesStatus.textContent = `${file.name} is refused: it is larger than any saved games could be. Nothing was changed.`;
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  const unpacked = await gunzip(bytes);
  if (unpacked === null && bytes[0] === 0x1f && bytes[1] === 0x8b) {
    filesStatus.textContent = `${file.name} is refused: it does not unpack, or unpacks larger than any saved games could be. Nothing was changed.`;
    return;
  }
  const entries = untar(unpacked ?? bytes);
  if (entries !== null) uploadAll(file.name, entries);
  else uploadOne(file.name, bytes);
});

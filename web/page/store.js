// ---- The browser's store --------------------------------------------------------------
// The browser's database of that name, made with its one object store the first time; null
// when the browser refuses it (or never answers).
function openDatabase(name, objectStore) {
  return new Promise((resolve) => {
    let request;
    try {
      request = indexedDB.open(name, 1);
    } catch (error) {
      resolve(null);
      return;
    }
    const late = setTimeout(() => resolve(null), 5000);
    request.onupgradeneeded = () => { request.result.createObjectStore(objectStore); };
    request.onsuccess = () => { clearTimeout(late); resolve(request.result); };
    request.onerror = () => { clearTimeout(late); resolve(null); };
  });
}

// Kept once the transaction has completed, broken when it fails or is aborted.
function done(transaction) {
  return new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = transaction.onabort = () => reject(transaction.error ?? new Error('refused'));
  });
}

// Every [key, value] of a database's object store, in the order of the keys.
async function entriesOf(database, objectStore) {
  const transaction = database.transaction(objectStore, 'readonly');
  const keys = transaction.objectStore(objectStore).getAllKeys();
  const values = transaction.objectStore(objectStore).getAll();
  await done(transaction);
  return keys.result.map((key, k) => [key, values.result[k]]);
}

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
  // Opened once the page has given the game its first prompt (opening takes the main thread
  // a little while), so that the first menu finds it open.
  let database = new Promise((resolve) => setTimeout(resolve, 0))
    .then(() => openDatabase('voidmoth', Files)).then((opened) => opened ?? inMemory());

  async function filesOf(opened) {
    return (await entriesOf(opened, Files)).map(([name, bytes]) => [name, new Uint8Array(bytes)]);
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

  // A browser whose storage for the page is full keeps nothing of the files given, and says
  // so by throwing its QuotaExceededError: the save fails, and the store goes on as it was.
  async function write(changed) {
    const opened = await database;
    if (opened !== null) {
      let transaction = null;
      try {
        transaction = opened.transaction(Files, 'readwrite', { durability: 'strict' });
        for (const [name, bytes] of changed) {
          if (bytes === null) transaction.objectStore(Files).delete(name);
          else transaction.objectStore(Files).put(bytes, name);
        }
        await done(transaction);
        return;
      } catch (error) {
        try { transaction?.abort(); } catch (finished) { /* it ended already */ }
        if (error?.name === 'QuotaExceededError') throw error;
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

// Writes to the store what the game changed since it was read; true once it is kept. Where the
// browser's storage for the page is full, nothing is kept: the game's files are put back as
// the store holds them, the status says why, and the answer is false.
const StorageFull = 'The browser\'s storage for this page is full, so the last save was not kept: free some space for this site and save again.';
async function persist() {
  const changed = changes();
  if (changed.size === 0) return true;
  try {
    await store.write(changed);
  } catch (error) {
    if (error?.name !== 'QuotaExceededError') throw error;
    for (const name of changed.keys()) {
      const bytes = known.get(name) ?? null;
      if (bytes === null) playFiles.delete(name); else playFiles.set(name, bytes);
    }
    note('full', StorageFull);
    return false;
  }
  for (const [name, bytes] of changed) known.set(name, bytes);
  note('full', null);
  return true;
}

let held = null;           // the lock's release while this game holds it
let locked = null;         // the saved games' files as they were when the lock was taken

// From the moment a save (or an upload) asks for the lock until the store has kept what it
// wrote, leaving the page would lose it: the browser asks first.
let writing = 0;
window.addEventListener('beforeunload', (event) => {
  if (writing === 0) return;
  event.preventDefault();
  event.returnValue = '';
});

async function lock() {
  writing += 1;
  held = await store.lock();
  await refresh();
  locked = new Map(SavedFiles.map((name) => [name, readPlayFile(name)]));
  return true;
}

// False when the store could not keep what was written (see persist).
async function unlock() {
  try {
    return await persist();
  } finally {
    held?.();
    held = null;
    writing -= 1;
  }
}

// The game's own save: once the store has kept it, the status says which position now holds
// which game (the game itself says nothing), heard even when it is the same sentence again.
async function unlockSave() {
  const written = SaveFiles.findIndex((name) => locked?.get(name) !== readPlayFile(name));
  const kept = await unlock();
  if (kept && written >= 0) {
    const said = `Saved: position ${written + 1} now holds "${saveNames()[written] ?? ''}".`;
    note('saved', null);
    requestAnimationFrame(() => note('saved', said));
  }
  return kept;
}

// Before every wait for the player: what the game saved is kept, under the lock.
async function keep() {
  if (held !== null || changes().size === 0) return persist();
  const release = await store.lock();
  writing += 1;
  try {
    return await persist();
  } finally {
    writing -= 1;
    release();
  }
}

// The names of the saved games in the table, in order.
function saveNames() {
  const table = readPlayFile(TableFile);
  if (table === null) return [];
  // The game writes the names as they were typed, in UTF-8.
  const lines = new TextDecoder().decode(table).split(/\r?\n/);
  const count = Math.max(0, Math.min(9, parseInt(lines[0], 10) || 0));
  return Array.from({ length: count }, (unused, k) => lines[k + 1] ?? '');
}

// What the transfers (transfer.js, a script of its own) and the tests use of the store.
state.saves = { refresh, lock, unlock, keep, readPlayFile, known, playFiles, SavedFiles, SaveFiles, TableFile,
  CheckFile, stateFile, saveNames, same };

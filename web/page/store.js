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

// ---- The game -------------------------------------------------------------------------
// Added for the browser tests: "?pauses=off" plays the closing credits without their pauses,
// as a script does.
const pausesOn = new URLSearchParams(location.search).get('pauses') !== 'off';

// The page opened from a file, or a program that does not compile: a sentence saying what to do.
const ServeIt = 'Serve the folder with a web server (for example "python3 -m http.server" in it) and open its address.';
function failedToLoad(what) {
  note('load', `The game could not be loaded (${what}). ${location.protocol === 'file:' ? ServeIt : 'Check the connection and reload the page.'}`);
}

// The program, compiled from the bytes written into the page: a failure is said at once.
Module.program.catch((error) => failedToLoad(error.message));

// The game starts once the program has run its own start (Module.ready) and its data files
// are in the page (Module.data), whichever comes last. The benchmark reads where the first
// screen's time goes from this mark.
let started = false;
function start() {
  // Opened from a file, the page has no store of its own to keep the saved games in.
  if (location.protocol === 'file:' || !Module.ready || !Module.data || started) return;
  started = true;
  performance.mark('voidmoth: program ready');
  for (const [name, bytes] of Module.data) playFiles.set(name, bytes);
  // The saved games are no part of the start: the save and restore menus read the store
  // afresh as they open, and it has been read since the page opened.
  clearScreen();
  Module.callMain([]);
}

// A game that has ended offers a new one, which the program starts as it started the first:
// the colours are asked again, the saved games are there.
const again = document.getElementById('again');
const againButton = document.getElementById('play-again');
// The game's end: the command line closes and the status says so.
function gameEnded(sentence) {
  endLogRow();
  state.ended = true;
  input.disabled = true;
  note('game', sentence);
}

function playAgain() {
  gameEnded('The game has ended.');
  again.hidden = false;
  againButton.focus();
  return new Promise((resolve) => {
    againButton.addEventListener('click', () => {
      again.hidden = true;
      note('game', '');
      input.disabled = false;
      state.ended = false;
      input.focus({ preventScroll: true });
      resolve(true);
    }, { once: true });
  });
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
    // Before every wait for the player: the saves, then the game in play, are kept. Every wait
    // but the first (the colours, long before the game looks for the one left) is also for this
    // tab's game to be known; the first begins looking for it, once its prompt is there.
    keep: async () => {
      if (state.reads === 0) setTimeout(claimedGame, 0);
      else await claimedGame();
      await keep();
      await keepGame();
    },
    showLastScreen,
    refresh,
    lock,
    unlock: unlockSave,
    skipEnterTypedNext: () => { skipEnter = true; },
    dropTypedAhead: () => {
      keys.length = 0;
      input.value = '';
      kept = '';
      skipEnter = false;
    },
    pauseSign: (shown) => {
      sign.hidden = !shown;
      if (shown) logPause();
    },
    keepKeyForNextLine,
    playAgain,
  },
  onAbort: (what) => failedToLoad(String(what)),
  onExit: () => {
    Module.exited = true;
    gameEnded('The game has ended. Reload the page to play again.');
  },
  begin: start,
});
start();

// The site kept for offline play, registered once the page has loaded. On a first visit
// (no worker serves the page yet) the worker is handed what the page fetched already, from
// the browser's cache, never from the network, which it keeps when it is the version it
// stands for, so that the site is not downloaded twice.
async function handOverFetched() {
  const handed = await caches.open('voidmoth-fetched');
  const copies = await Promise.allSettled(['./', 'manifest.webmanifest', 'voidmoth.svg'].map((name) =>
    fetch(name, { cache: 'only-if-cached', mode: 'same-origin' }).then((response) => [name, response])));
  const found = copies.filter((copy) => copy.status === 'fulfilled' && copy.value[1].ok).map((copy) => copy.value);
  // The page is kept by both its names.
  const page = found.find(([name]) => name === './');
  if (page) found.push(['index.html', page[1].clone()]);
  await Promise.all(found.map(([name, response]) => handed.put(name, response).catch(() => {})));
}
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  window.addEventListener('load', () => {
    const firstVisit = !navigator.serviceWorker.controller && 'caches' in window;
    (firstVisit ? handOverFetched().catch(() => {}) : Promise.resolve())
      .then(() => navigator.serviceWorker.register('sw.js')).catch(() => {});
  });
}

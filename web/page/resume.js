// ---- The game left in a tab -------------------------------------------------------------
// A departure from the game as first designed, which lost whatever was not saved: the game
// writes its resume state (ResumeFile) after every command, and the page keeps it in the
// browser with the text the screen showed since its last clear, one entry for each game. A
// tab holds a Web Lock on its own entry for as long as it is open, so a tab opened or reloaded
// takes only an entry no open tab holds: its own after a reload, else the latest one left by a
// tab that was closed or discarded. The game then asks whether to go on with it, the last
// screen drawn again above the question. The entry goes when the game ends. Without IndexedDB
// the game in play lasts for the visit, as the saves do.
const ResumeFile = 'voidmoth.rs1';
const ResumeTab = 'voidmoth.game';     // this tab's entry, in its session storage
const ResumeScreenKept = 200000;       // the characters of the last screen kept at most

// The text the screen shows since the last clear: the colours and the clear it began with,
// then what followed.
const lastScreen = { head: '', body: '' };

// What show() writes, and the colours as they stand before it.
function keepShown(text, before) {
  const at = text.lastIndexOf('\x1b[2J');
  if (at < 0) {
    lastScreen.body += text;
  } else {
    // The screen cleared after the question whether to go on: it has been answered.
    if (resume.questionUp) resume.asking = resume.questionUp = false;
    const colours = { ...before };
    for (const match of text.slice(0, at).matchAll(/\x1b\[([0-9;]*)m/g)) takeColours(match[1], colours);
    lastScreen.head = colourEscapes(colours) + '\x1b[2J';
    lastScreen.body = text.slice(at + 4);
  }
  if (lastScreen.body.length > ResumeScreenKept) {
    const cut = lastScreen.body.indexOf('\n', lastScreen.body.length - ResumeScreenKept);
    lastScreen.body = lastScreen.body.slice(cut < 0 ? lastScreen.body.length - ResumeScreenKept : cut + 1);
  }
}

// The escapes that set colours as they are.
function colourEscapes(colours) {
  const codes = ['0'];
  if (colours.text !== null) codes.push(String(colours.text < 8 ? 30 + colours.text : 90 + colours.text - 8));
  if (colours.background !== null) codes.push(String(40 + colours.background));
  return `\x1b[${codes.join(';')}m`;
}

// The entries in the browser: { state (the resume file's bytes), screen, time } by the id of
// the game that left it, beside the saved games' store.
function openResumes() {
  const Games = 'games';
  const opened = openDatabase('voidmoth-resume', Games);
  let database = null;
  opened.then((found) => { database = found; });

  async function all() {
    const found = await opened;
    if (found === null) return [];
    try {
      return await entriesOf(found, Games);
    } catch (error) {
      return [];
    }
  }

  // A store that stopped keeping anything (its storage full): the game in play lasts for the
  // visit, and the page says so once.
  function refused() {
    note('resume', 'This browser could not keep the game in play for the next visit: save it to keep it.');
  }

  // Begun at once, so that it is under way before a page being left returns from its event;
  // the promise is kept once it is on the disk.
  function put(id, entry) {
    if (database === null) return Promise.resolve();
    try {
      const transaction = database.transaction(Games, 'readwrite', { durability: 'strict' });
      if (entry === null) transaction.objectStore(Games).delete(id);
      else transaction.objectStore(Games).put(entry, id);
      return done(transaction).catch(refused);
    } catch (error) {
      refused();
      return Promise.resolve();
    }
  }

  return { all, put };
}

// Holds the Web Lock of a game's entry until the tab is closed; true when it was had.
function holdGame(id, options) {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request(`voidmoth-game-${id}`, options, (lock) => {
      resolve(lock !== null);
      return lock === null ? undefined : new Promise(() => {});
    }).catch(() => resolve(false));
  });
}

function newGameId() {
  return crypto.randomUUID?.() ?? `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
}

// This tab's game: its entry's id, the screen it left (null: none), and what was last kept.
// From the taking of a game left until the question whether to go on with it is answered
// (asking; questionUp once it is asked), its entry stays as it was left while the state is the
// one left, so that a reload before the answer draws that screen again, not the title's or the
// question.
const resume = { id: null, leftScreen: null, keptState: null, keptScreen: null, asking: false, questionUp: false };

// Takes the entry for this tab's game, and puts the state it holds where the game reads it.
let resumes = null;
async function claimGame() {
  resumes = openResumes();
  let own = null;
  try {
    own = sessionStorage.getItem(ResumeTab);
  } catch (error) {
    // No session storage: the tab is taken for a new one.
  }
  const entries = (await resumes.all()).filter(([, entry]) => entry?.state instanceof Uint8Array);
  entries.sort(([a, first], [b, second]) => (b === own) - (a === own) || second.time - first.time);
  let taken = null;
  for (const [id, entry] of entries) {
    // Without Web Locks no tab can tell which games other tabs hold: it takes only its own.
    if (!navigator.locks && id !== own) continue;
    // A reloaded tab's own entry may be held a moment longer by the page it replaces.
    if (await holdGame(id, id === own ? { signal: AbortSignal.timeout(2000) } : { ifAvailable: true })) {
      taken = [id, entry];
      break;
    }
  }
  if (taken === null) {
    resume.id = newGameId();
    await holdGame(resume.id, { ifAvailable: true });
  } else {
    const [id, entry] = taken;
    resume.id = id;
    resume.leftScreen = typeof entry.screen === 'string' ? entry.screen : null;
    resume.keptState = entry.state;
    resume.keptScreen = entry.screen;
    resume.asking = true;
    playFiles.set(ResumeFile, entry.state);
  }
  try {
    sessionStorage.setItem(ResumeTab, resume.id);
  } catch (error) {
    // Kept for the visit only.
  }
}

// Begun once the game waits for its first answer, so that it takes nothing from the page's
// start.
let gameClaimed = null;
function claimedGame() {
  gameClaimed ??= claimGame().catch(() => {});
  return gameClaimed;
}

// Keeps this tab's entry as the game and the screen now stand; the entry goes once the game
// has taken its resume state away (the game is over). The promise is kept once it is kept.
function keepGame() {
  if (resume.id === null) return Promise.resolve();
  const bytes = readPlayFile(ResumeFile);
  if (resume.asking && same(bytes, resume.keptState)) return Promise.resolve();
  resume.asking = false;
  const screenText = lastScreen.head + lastScreen.body;
  if (bytes === null ? resume.keptState === null : same(bytes, resume.keptState) && screenText === resume.keptScreen)
    return Promise.resolve();
  resume.keptState = bytes;
  resume.keptScreen = screenText;
  return resumes.put(resume.id, bytes === null ? null : { state: bytes, screen: screenText, time: Date.now() });
}

// The last screen of the game left, drawn again above the question whether to go on with it.
// It is no part of the transcript, nor of the log.
function showLastScreen() {
  if (resume.leftScreen !== null) {
    const now = { ...colours };
    show(resume.leftScreen, false);
    resume.leftScreen = null;
    Object.assign(colours, now);
    keepShown(colourEscapes(colours), colours);
  }
  resume.questionUp = true;
}

// A tab being closed, hidden or discarded: the game as it stands is kept before it goes.
window.addEventListener('pagehide', keepGame);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') keepGame();
});

// ---- What the player types ------------------------------------------------------------
// What is typed while the game is busy is queued as keys ('\r' for Enter) until the game
// reads it, so nothing typed ahead is lost.
const keys = [];
let reader = null;         // { line, keepInHistory, resolve } while the game waits
let skipEnter = false;     // the next Enter on an empty line belongs to the key before
// The beginning of the next line: a key that ended a pause for a key, with what came with it
// (a phone's keyboard sends a whole word). It stands at the start of the field, where it is
// edited as typed; a key read meanwhile takes what is typed after it.
let kept = '';
let lastKey = '';          // the key the game read last

// The commands typed before, in this visit and the ones before it (the latest HistoryLimit,
// kept in the browser under HistoryKey): read when the first line is typed or recalled, not
// while the page starts.
const HistoryLimit = 500;
const HistoryKey = 'voidmoth.history';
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
  kept = '';
  const waiting = reader;
  const echo = `${line}\n`;
  transcript.push(echo);
  newEntry();
  writePlain(echo);
  keepShown(echo, colours);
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
  lastKey = key;
  newEntry();
  finishRead(keyCode(key));
}

// How much of the field is the line's kept beginning: none once the player has edited it away.
function keptInField() {
  if (!input.value.startsWith(kept)) kept = '';
  return kept.length;
}

// The key just read, which ended a pause, goes back into the field after what is kept there,
// and it is kept with whatever came with it.
function keepKeyForNextLine() {
  const at = keptInField();
  input.value = input.value.slice(0, at) + lastKey + input.value.slice(at);
  kept = input.value;
  input.setSelectionRange(kept.length, kept.length);
}

// Hands the game what was typed ahead, as far as it goes.
function pump() {
  while (reader !== null) {
    const at = keptInField();
    if (!reader.line) {
      if (keys.length > 0) answerKey(keys.shift());
      else if (input.value.length > at) {
        const [first] = input.value.slice(at);
        input.value = input.value.slice(0, at) + input.value.slice(at + first.length);
        answerKey(first);
      } else return;
    } else {
      const end = keys.indexOf('\r');
      if (end < 0) {
        if (keys.length > 0) input.value = kept + keys.splice(0).join('') + input.value.slice(at);
        kept = '';
        return;
      }
      const line = kept + keys.splice(0, end + 1).slice(0, -1).join('');
      input.value = input.value.slice(at);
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

// Enter: the line is the answer, or a key's, the field kept for the next line; or, while the
// game is busy, queued with its Enter.
form.addEventListener('submit', (event) => {
  event.preventDefault();
  if (reader !== null && !reader.line) {
    answerKey('\r');
    pump();
    return;
  }
  const line = input.value;
  input.value = '';
  kept = '';
  if (reader?.line) answerLine(line);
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

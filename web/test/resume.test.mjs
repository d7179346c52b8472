// The game left in a tab: a reload or a tab closed and opened again shows the last screen and
// asks whether to go on with the game as its last command left it; two tabs keep their own,
// an ended game leaves nothing, and a browser without IndexedDB, or one that refuses to keep
// the game, keeps it for the visit.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { NewGame, answers, launchBrowser, openGame, play, reloaded, transcript, walkthrough } from './browser.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser?.close());

// Leaving the cat and walking north: a point and a room that a new game does not have.
const Moved = ['drop cat', 'n'];
const Question = (where) => `Go on with the game you left in ${where}? (y/n)`;

// The rows the screen shows, without blanks at their ends.
function screenRows(page) {
  return page.$$eval('#rows > div', (rows) => rows.map((row) => row.textContent.trimEnd()));
}

// Starts the game up to what the first read after the title screen's key asks.
async function started(page) {
  reloaded(page);
  assert.equal(await play(page, NewGame), 'line');
  return transcript(page);
}

async function lastAnswer(page) { return answers(await transcript(page)).at(-1); }

test('a reload mid-game shows the last screen again and goes on with the game on y', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, [...NewGame, ...Moved, 'score']), 'line');
  const left = (await screenRows(page)).filter((row) => row !== '');
  // Reloaded mid-game, then twice more at the question: each time the screen as it was left,
  // the prompt included, none of it in the transcript, and the question once below it.
  for (const when of ['mid-game', 'at the question', 'at the question again']) {
    await page.reload();
    assert.ok((await started(page)).endsWith(Question('Gullet Street, Further On, -1 points')), when);
    const rows = await screenRows(page);
    const question = rows.findIndex((row) => row.startsWith('Go on with'));
    assert.deepEqual(rows.slice(0, question).filter((row) => row !== ''), left, when);
    assert.equal(rows.filter((row) => row.startsWith('Go on with')).length, 1, when);
    assert.ok(!(await transcript(page)).includes('You have -1 points.'), when);
  }
  assert.equal(await play(page, ['y', 'score', 'undo']), 'line');
  const [score, undo] = answers(await transcript(page)).slice(-2);
  assert.ok(score.lines.includes('You have -1 points.'), score.lines.join('\n'));
  assert.ok(undo.lines.includes('There is nothing to take back.'), undo.lines.join('\n'));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a closed tab opened again goes on with its game; no starts anew', async () => {
  const context = await browser.createBrowserContext();
  const first = await openGame(context);
  assert.equal(await play(first, [...NewGame, ...Moved]), 'line');
  await first.close();
  const again = await openGame(context);
  const asked = await started(again);
  assert.ok(asked.endsWith(Question('Gullet Street, Further On, -1 points')), asked.slice(-300));
  assert.ok((await screenRows(again)).some((row) => row.trim() === 'Gullet Street, Further On'));
  assert.equal(await play(again, ['y', 'score']), 'line');
  assert.ok((await lastAnswer(again)).lines.includes('You have -1 points.'));
  await again.close();

  // Declined, the game left goes at the new game's first command.
  const declined = await openGame(context);
  await started(declined);
  assert.equal(await play(declined, ['n', 'score']), 'line');
  assert.ok((await lastAnswer(declined)).lines.includes('You have 0 points.'));
  await declined.close();
  const fresh = await openGame(context);
  const offered = await started(fresh);
  assert.ok(offered.endsWith(Question('Gullet Street, 0 points')), offered.slice(-300));
  await context.close();
});

test('two tabs keep their own game, and neither is offered the other one\'s', async () => {
  const context = await browser.createBrowserContext();
  const tabA = await openGame(context);
  assert.equal(await play(tabA, [...NewGame, ...Moved]), 'line');
  const tabB = await openGame(context);
  assert.ok(!(await started(tabB)).includes('Go on with'), 'B is offered nothing while A is open');
  assert.equal(await play(tabB, ['drop cat', 'look']), 'line');
  // Each reloaded takes its own back.
  await tabA.reload();
  assert.ok((await started(tabA)).endsWith(Question('Gullet Street, Further On, -1 points')));
  await tabB.reload();
  assert.ok((await started(tabB)).endsWith(Question('Gullet Street, -2 points')));
  assert.equal(await play(tabB, ['y']), 'line');
  // A closed, its game is the one a new tab is offered.
  await tabA.close();
  const tabC = await openGame(context);
  assert.ok((await started(tabC)).endsWith(Question('Gullet Street, Further On, -1 points')));
  await context.close();
});

test('an ended game leaves nothing to go on with', async () => {
  const { lines } = walkthrough('taxi');
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, lines), 'ended');
  await page.close();
  const next = await openGame(context);
  assert.ok(!(await started(next)).includes('Go on with'));
  await context.close();
});

test('without IndexedDB the game in play lasts for the visit', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, undefined,
    () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
  assert.equal(await play(page, [...NewGame, ...Moved, 'score']), 'line');
  assert.ok((await lastAnswer(page)).lines.includes('You have -1 points.'));
  await page.reload();
  assert.ok(!(await started(page)).includes('Go on with'));
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a browser that refuses to keep the game in play says so once, and the game goes on', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, undefined, () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (this.name === 'games') throw new DOMException('full', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });
  assert.equal(await play(page, [...NewGame, ...Moved, 'save', 's', 'north', 'score']), 'line');
  assert.ok((await lastAnswer(page)).lines.includes('You have -1 points.'));
  const said = await page.$eval('#status', (status) => status.textContent);
  assert.equal(said.split('could not keep the game in play').length, 2, said);
  assert.ok(said.includes('save it to keep it'), said);
  await page.reload();
  assert.ok(!(await started(page)).includes('Go on with'));
  // The save was kept all the same.
  assert.equal(await play(page, ['restore', '1']), 'line');
  assert.ok((await transcript(page)).includes('1) north'));
  assert.deepEqual(page.errors, []);
  await context.close();
});

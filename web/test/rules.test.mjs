// The input rules every console obeys, on the page's side: an Enter right after a menu key
// is that key's, keys typed during a pause of the credits are dropped, a key that ends a
// pause begins the next line, and the sign that the game waits for a key is shown and taken
// away, heard once in the log and never written in the transcript.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Keyboard, NewGame, Phone, launchBrowser, openGame, pendingRead, play, transcript } from './browser.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser?.close());

const call = (page, name, ...args) => page.evaluate((name, args) => Module.voidmoth[name](...args), name, args);
const reads = (page) => page.evaluate(() => window.voidmothPage.reads);

// Presses keys at the command line, then lets the page take them in.
async function press(page, ...keys) {
  await page.focus('#command');
  for (const key of keys) {
    if (key.length === 1) await page.keyboard.type(key);
    else await page.keyboard.press(key);
  }
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
}

test('an Enter on an empty line right after a menu key is no answer', async (t) => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, NewGame), 'line');
  await t.test('at a line read: dropped, and not in the transcript', async () => {
    const before = { reads: await reads(page), transcript: await transcript(page) };
    await call(page, 'skipEnterTypedNext');
    await press(page, 'Enter');
    assert.deepEqual({ reads: await reads(page), transcript: await transcript(page) }, before);
    await press(page, 's', 'c', 'o', 'r', 'e', 'Enter');
    await page.waitForFunction((n) => window.voidmothPage.reads > n, {}, before.reads);
    assert.equal((await transcript(page)).slice(before.transcript.length).split('\n')[0], 'score');
  });
  await t.test('only the very next thing typed: a line typed first disarms it', async () => {
    await pendingRead(page).catch(() => {});
    await page.waitForFunction(() => window.voidmothPage.waiting === 'line');
    const before = await reads(page);
    await call(page, 'skipEnterTypedNext');
    await press(page, 'l', 'o', 'o', 'k', 'Enter');
    await page.waitForFunction((n) => window.voidmothPage.reads > n && window.voidmothPage.waiting === 'line', {}, before);
    await press(page, 'Enter');
    await page.waitForFunction((n) => window.voidmothPage.reads > n + 1, {}, before);
    assert.match(await transcript(page), />look\n[^]*\n>\n/, 'the empty line after it is an answer');
  });
  await context.close();
});

test('an Enter right after a menu key is dropped at a key read too', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, ['1', '16']), 'key');
  const before = await reads(page);
  await call(page, 'skipEnterTypedNext');
  await press(page, 'Enter');
  assert.equal(await page.evaluate(() => window.voidmothPage.waiting), 'key');
  assert.equal(await reads(page), before);
  await press(page, 'x');
  await page.waitForFunction((n) => window.voidmothPage.reads > n, {}, before);
  await context.close();
});

test('what was typed ahead and not read yet is dropped', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, NewGame), 'line');
  await press(page, 'x', 'a', 'm');
  await call(page, 'dropTypedAhead');
  assert.equal(await page.$eval('#command', (input) => input.value), '');
  assert.equal(await play(page, ['score']), 'line');
  assert.match(await transcript(page), />score\n\nYou have 0 points\./);
  await context.close();
});

test('the pause sign shows while the game waits for a key, is heard once and never transcribed', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  // The title screen's key is a pause.
  assert.equal(await play(page, ['1', '16']), 'key');
  const seen = () => page.$eval('#pause-sign', (sign) => ({ shown: sign.checkVisibility(), text: sign.textContent }));
  const heard = () => page.$$eval('#log p', (lines) => lines.map((line) => line.textContent));
  assert.deepEqual(await seen(), { shown: true, text: '<press a key>' });
  const lines = await heard();
  assert.equal(lines.at(-1), 'Press a key to go on.');
  assert.equal(lines.filter((line) => line === 'Press a key to go on.').length, 1);
  assert.ok(!(await transcript(page)).includes('<press a key>'));
  assert.ok(!(await transcript(page)).includes('Press a key'));
  assert.equal(await play(page, ['']), 'line');
  assert.equal((await seen()).shown, false);
  // A menu's key question is no pause: its choices are heard, and no sign.
  assert.equal(await play(page, ['save']), 'key');
  assert.equal((await seen()).shown, false);
  assert.equal((await heard()).filter((line) => line === 'Press a key to go on.').length, 1);
  await context.close();
});

// Enter or a space only ends the title screen's pause; any other key, and whatever came with
// it, is the beginning of the command typed next, in the field to be edited.
test('a key that ends a pause begins the next command', async (t) => {
  const cases = [
    ['a letter, then the rest on a keyboard', async (page) => { await press(page, 'l'); }, 'l', 'ook'],
    ['a whole word at once, from a phone', async (page) => { await Phone.type(page, 'look'); }, 'look', ''],
    ['a letter, then Enter at once', async (page) => { await press(page, 'l', 'Enter'); }, null, ''],
    ['a space, and its Enter goes with it', async (page) => { await press(page, ' ', 'Enter'); }, '', 'look'],
    ['Enter', async (page) => { await press(page, 'Enter'); }, '', 'look'],
  ];
  for (const [what, atThePause, field, rest] of cases) {
    await t.test(what, async () => {
      const context = await browser.createBrowserContext();
      const page = await openGame(context);
      assert.equal(await play(page, ['1', '16']), 'key');
      const before = await reads(page);
      await atThePause(page);
      await page.waitForFunction((n) => window.voidmothPage.reads > n && window.voidmothPage.waiting === 'line', {}, before);
      if (field !== null) {
        assert.equal(await page.$eval('#command', (command) => command.value), field);
        await Keyboard.type(page, rest);
        await press(page, 'Enter');
      }
      await page.waitForFunction(() => window.voidmothPage.transcript().endsWith('\n>'));
      // The first command is "look" ("l" alone is look too), and nothing else came before it.
      const text = await transcript(page);
      assert.match(text, /\n>l(ook)?\n\n {20,}Gullet Street\n[^>]*\n>$/);
      assert.equal(text.split('\n>').length, 3, 'one command');
      await context.close();
    });
  }
});

test('save, s, then an Enter typed at once, then the name: the name is the name', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, [...NewGame, 'save']), 'key');
  await press(page, 's', 'Enter', 'n', 'o', 'r', 't', 'h', 'Enter');
  await page.waitForFunction(() => window.voidmothPage.transcript().endsWith('\n>'));
  assert.match(await transcript(page), /Enter a name for this game> north\n/);
  await context.close();
});

// A phone's keyboard composes a word, then commits it; a key question takes the committed key.
test('text composed on a phone keyboard is typed when it is committed', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  const session = await page.createCDPSession();
  const compose = async (parts) => {
    await page.focus('#command');
    for (const part of parts.slice(0, -1)) {
      await session.send('Input.imeSetComposition', { text: part, selectionStart: part.length, selectionEnd: part.length });
    }
    await session.send('Input.insertText', { text: parts.at(-1) });
  };
  assert.equal(await play(page, ['1', '16']), 'key');
  const before = await reads(page);
  // The word ends the title screen's pause with its first letter, and is the next command.
  await compose(['s', 'sc', 'sco', 'score']);
  await page.waitForFunction((n) => window.voidmothPage.reads > n && window.voidmothPage.waiting === 'line', {}, before);
  assert.equal(await page.$eval('#command', (input) => input.value), 'score');
  await press(page, 'Enter');
  await pendingRead(page);
  await compose(['w', 'wa', 'wai', 'wait']);
  assert.equal(await page.$eval('#command', (input) => input.value), 'wait');
  await press(page, 'Enter');
  await pendingRead(page);
  assert.match(await transcript(page), />score\n\nYou have 0 points\.[^]*>wait\n\nNothing happens\./);
  await context.close();
});

// The end of a game offers another, played on the same page: the colours are asked again and
// the game begins as the first one did.
test('a game that has ended offers another without a reload', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  await page.evaluate(() => { window.sameVisit = true; });
  assert.equal(await play(page, [...NewGame, 'quit', 'y', 'n']), 'ended');
  const again = await page.$eval('#play-again', (button) => ({ shown: button.checkVisibility(), focused: document.activeElement === button }));
  assert.deepEqual(again, { shown: true, focused: true });
  assert.match(await page.$eval('#status', (status) => status.textContent), /The game has ended\./);
  const before = await reads(page);
  await page.click('#play-again');
  await page.waitForFunction((n) => window.voidmothPage.reads > n, {}, before);
  assert.equal(await page.$eval('#play-again', (button) => button.checkVisibility()), false);
  assert.equal(await play(page, [...NewGame, 'score']), 'line');
  assert.match(await transcript(page), /Do you want to restart\?n\n[^]*Select a background color>1\n[^]*>score\n\nYou have 0 points\./);
  assert.equal(await page.evaluate(() => window.sameVisit), true);
  assert.deepEqual(page.errors, []);
  await context.close();
});

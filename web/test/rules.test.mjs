// The input rules every console obeys, on the page's side: an Enter right after a menu key
// is that key's, keys typed during a pause of the credits are dropped, and the sign that the
// game waits for a key is shown and taken away, never heard in the log nor written in the
// transcript.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { NewGame, launchBrowser, openGame, pendingRead, play, transcript } from './browser.mjs';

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

test('the pause sign shows while the game waits for a key, and is never heard or transcribed', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, ['1', '16']), 'key');
  const seen = () => page.$eval('#pause-sign', (sign) => ({ shown: sign.checkVisibility(), text: sign.textContent }));
  await call(page, 'pauseSign', true);
  assert.deepEqual(await seen(), { shown: true, text: '<press a key>' });
  assert.ok(!(await transcript(page)).includes('<press a key>'));
  assert.ok(!(await page.$eval('#log', (log) => log.textContent)).includes('<press a key>'));
  await call(page, 'pauseSign', false);
  assert.equal((await seen()).shown, false);
  await context.close();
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
  await compose(['x', 'x']);
  await page.waitForFunction((n) => window.voidmothPage.reads > n && window.voidmothPage.waiting === 'line', {}, before);
  await compose(['s', 'sc', 'sco', 'score']);
  assert.equal(await page.$eval('#command', (input) => input.value), 'score');
  await press(page, 'Enter');
  await pendingRead(page);
  assert.match(await transcript(page), />score\n\nYou have 0 points\./);
  await context.close();
});

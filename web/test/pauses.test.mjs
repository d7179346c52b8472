// The input rules played through the game itself, with its pauses as a player meets them: the
// sign while the title screen and the closing passage wait for a key, and keys typed during
// the credits' pauses, which answer nothing.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser, openGame, pendingRead, play, transcript, walkthrough } from './browser.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser?.close());

const signShown = (page) => page.$eval('#pause-sign', (sign) => sign.checkVisibility());

test('the winning game: the sign at the closing key, and keys typed during the credits dropped', async () => {
  const { lines } = walkthrough('winning');
  // The lines up to the flight home; then the closing passage waits for a key to go on.
  const home = lines.lastIndexOf('home');
  const context = await browser.createBrowserContext();
  const page = await openGame(context, 'pauses=on');
  // The colour questions are no pauses, the title screen's key is one.
  assert.equal(await play(page, lines.slice(0, 1)), 'line');
  assert.equal(await signShown(page), false);
  assert.equal(await play(page, lines.slice(1, 2)), 'key');
  assert.equal(await signShown(page), true);
  assert.equal(await play(page, lines.slice(2, home + 1)), 'key');
  assert.equal(await signShown(page), true);

  // The key goes on to the credits, whose pauses last seconds; what the player types then is
  // dropped before the question after them.
  await page.focus('#command');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('pause-sign').checkVisibility());
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
  await page.keyboard.type('y');
  await page.keyboard.press('Enter');
  const waiting = await page.waitForFunction(() => window.voidmothPage.waiting, { timeout: 60000 });
  assert.equal(await waiting.jsonValue(), 'line');
  assert.ok((await transcript(page)).endsWith('Do you want to restart?'), 'the restart question is still unanswered');
  assert.equal(await page.$eval('#command', (input) => input.value), '');
  await context.close();
});

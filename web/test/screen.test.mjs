// The page's screen: the colours chosen in the game's own dialog, and the command line's
// editing and recall.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { NewGame, answers, launchBrowser, openGame, play, transcript, typeLine } from './browser.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser?.close());

test('a text colour chosen in the colour dialog is the colour the title is drawn in', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  // Background 2 (PC blue), text 15 (PC yellow): the title screen then waits for a key.
  assert.equal(await play(page, ['2', '15']), 'key');
  const drawn = await page.waitForFunction(() => {
    const spans = Array.from(document.querySelectorAll('#rows span'));
    const title = spans.find((span) => span.textContent.includes('Void Moth'));
    if (!title) return false;
    const style = getComputedStyle(title);
    return { text: style.color, background: style.backgroundColor };
  });
  const colours = await drawn.jsonValue();
  assert.deepEqual(colours, { text: 'rgb(255, 255, 85)', background: 'rgb(0, 0, 170)' });
  await context.close();
});

test('the command line is edited and recalled as in a terminal', async () => {
  // Each case types its keys at the prompt, then Enter: the game must get "score".
  const cases = [
    ['scpre', 'Backspace', 'Backspace', 'Backspace', 'ore'],
    ['sore', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'c'],
    ['core', 'Home', 's', 'End', 'x', 'Backspace'],
    ['sxcore', 'Home', 'ArrowRight', 'Delete'],
    // back over the row the line wrapped onto
    ['s' + 'x'.repeat(84), ...Array(84).fill('Backspace'), 'core'],
    // the command before, and the line being typed kept while recalling
    ['ArrowUp'],
    ['ArrowUp', 'ArrowUp', 'ArrowUp'],
    ['sc', 'ArrowUp', 'ArrowDown', 'ore'],
  ];
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, NewGame), 'line');
  for (const keys of cases) await typeLine(page, keys);
  assert.equal(await play(page, []), 'line');
  const typed = answers(await transcript(page));
  assert.equal(typed.length, cases.length);
  for (const [k, answer] of typed.entries()) {
    assert.equal(answer.command, 'score', `case ${k + 1}: what the transcript shows`);
    assert.match(answer.lines.join('\n'), /^You have -?\d+ points\./m, `case ${k + 1}: what the game read`);
  }
  await context.close();
});

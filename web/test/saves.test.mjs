// Saved games in the browser: kept across a reload, and moved out and in as the very files
// that the terminal edition writes and reads.
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { NewGame, answers, launchBrowser, openGame, play, reloaded, screenText } from './browser.mjs';

let browser;
let folder;
before(async () => {
  browser = await launchBrowser();
  folder = mkdtempSync(join(tmpdir(), 'voidmoth-saves-'));
});
after(async () => {
  await browser?.close();
  rmSync(folder, { recursive: true, force: true });
});

// Leaving the cat and walking north costs a point and changes the room: a state that a new
// game (in the first street, at 0 points) does not have.
const Moved = ['drop cat', 'n'];
const MovedRoom = 'Gullet Street, Further On';

// What restoring position 1 shows, then what "score" says.
async function restoreFirst(page) {
  assert.equal(await play(page, ['restore', '1', 'score']), 'line');
  const [restore, score] = answers(await screenText(page)).slice(-2);
  return { restore: restore.lines, score: score.lines.find((line) => line.startsWith('You have')) };
}

test('a saved game is still there after a reload and restores the state it saved', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, [...NewGame, ...Moved, 'save', 's', 'north']), 'line');
  await page.reload();
  reloaded(page);
  assert.equal(await play(page, NewGame), 'line');
  const { restore, score } = await restoreFirst(page);
  assert.ok(restore.includes('1) north'), restore.join('\n'));
  assert.ok(restore.some((line) => line.trim() === MovedRoom), restore.join('\n'));
  assert.equal(score, 'You have -1 points.');
  await context.close();
});

// Presses a button of the page and waits for what it says it has done.
async function useButton(page, selector, done) {
  await page.$eval('#files-status', (status) => { status.textContent = ''; });
  await page.click(selector);
  await page.waitForFunction((text) => document.getElementById('files-status').textContent.includes(text), {}, done);
}

async function download(page, context) {
  const into = mkdtempSync(join(folder, 'download-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: into, browserContextId: context.id });
  await useButton(page, '#download', 'Downloaded voidmoth.001');
  for (let tries = 0; !readdirSync(into).includes('voidmoth.001'); tries += 1) {
    assert.ok(tries < 100, 'the download did not arrive');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return readFileSync(join(into, 'voidmoth.001'));
}

async function upload(page, bytes, name) {
  const path = join(mkdtempSync(join(folder, 'upload-')), name);
  writeFileSync(path, bytes);
  const [chooser] = await Promise.all([page.waitForFileChooser(), useButton(page, '#upload', '')]);
  await chooser.accept([path]);
  await page.waitForFunction(() => document.getElementById('files-status').textContent.includes('is now position 1'));
}

test('a downloaded save uploaded into another browser restores there, byte for byte the same file', async () => {
  const first = await browser.createBrowserContext();
  const moved = await openGame(first);
  assert.equal(await play(moved, [...NewGame, ...Moved, 'save', 's', 'north']), 'line');
  const file = await download(moved, first);
  assert.equal(file.subarray(0, 23).toString('latin1'), 'Void Moth Version 2.1\r\n', 'the state file format');
  await first.close();

  const second = await browser.createBrowserContext();
  const page = await openGame(second);
  assert.equal(await play(page, [...NewGame, 'save', 's', 'street']), 'line');
  await upload(page, file, 'north.sav');
  const { restore, score } = await restoreFirst(page);
  assert.ok(restore.some((line) => line.trim() === MovedRoom), restore.join('\n'));
  assert.equal(score, 'You have -1 points.');
  assert.deepEqual(await download(page, second), file);
  await second.close();
});

test('a damaged upload is refused by the game when it is restored', async () => {
  const context = await browser.createBrowserContext();
  const page = await openGame(context);
  assert.equal(await play(page, [...NewGame, ...Moved, 'save', 's', 'north']), 'line');
  await upload(page, 'Void Moth Version 2.1\r\n12\r\n', 'voidmoth.001');
  const { restore, score } = await restoreFirst(page);
  assert.ok(restore.includes('File "voidmoth.001" is corrupted or incompatable.'), restore.join('\n'));
  assert.equal(score, 'You have -1 points.', 'the game goes on as it was');
  await context.close();
});

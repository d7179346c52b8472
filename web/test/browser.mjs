// Drives the web edition in headless Chromium: starts the browser, opens the page, types lines
// and keys as a player would, and reads the screen back from the terminal's buffer.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const SiteUrl = process.env.VOIDMOTH_WEB_URL ?? 'http://127.0.0.1:8731/';

// A headless Chromium on a profile of its own that is removed again when it closes.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'voidmoth-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  };
  return browser;
}

// Opens the game, pauses off, noting in page.errors what the page throws, in a page of context (a browser context keeps its own storage).
export async function openGame(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(`${SiteUrl}?pauses=off`);
  return page;
}

// Answers the game's next reads with lines, as a script does: a line read gets the line typed
// and Enter; a single-key read gets the line's first character, or Enter for an empty line.
// Returns once the game waits for the next answer or has ended.
export async function play(page, lines) {
  for (const line of lines) {
    const waiting = await nextRead(page);
    if (waiting === 'ended') throw new Error(`the game ended before "${line}"`);
    await page.focus('#screen textarea');
    if (waiting === 'line') {
      await page.keyboard.type(line);
      await page.keyboard.press('Enter');
    } else if (line === '') {
      await page.keyboard.press('Enter');
    } else {
      await page.keyboard.type(line[0]);
    }
  }
  return nextRead(page);
}

const seenReads = new WeakMap();

// What the game's next read wants ('line' or 'key'), or 'ended'.
async function nextRead(page) {
  const seen = seenReads.get(page) ?? 0;
  const handle = await page.waitForFunction((after) => {
    const state = window.voidmothPage;
    if (state.ended) return 'ended';
    return state.reads > after && state.waiting !== null ? state.waiting : false;
  }, { timeout: 60000 }, seen);
  seenReads.set(page, await page.evaluate(() => window.voidmothPage.reads));
  return handle.jsonValue();
}

// Forgets what has been read so far: for a page that was reloaded.
export function reloaded(page) { seenReads.delete(page); }

// Everything the terminal has shown, as lines of text: a row that wrapped joins the row before
// it, a row ends at its last written cell, and the text ends where the cursor stands.
export function screenText(page) {
  return page.evaluate(() => {
    const buffer = window.voidmothPage.terminal.buffer.active;
    const cursorRow = buffer.baseY + buffer.cursorY;
    const rows = [];
    for (let y = 0; y <= cursorRow; y += 1) {
      const line = buffer.getLine(y);
      let text = '';
      let written = 0;
      for (let x = 0; x < line.length; x += 1) {
        const chars = line.getCell(x).getChars();
        text += chars === '' ? ' ' : chars;
        if (chars !== '') written = text.length;
      }
      text = text.slice(0, written);
      if (line.isWrapped && rows.length > 0) rows[rows.length - 1] += text;
      else rows.push(text);
    }
    const last = rows.pop();
    return rows.map((row) => `${row}\n`).join('') + last;
  });
}

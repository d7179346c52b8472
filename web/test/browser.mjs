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

// Answers the game's reads with lines, as a script does: a line read gets the line typed and
// Enter; a single-key read gets the line's first character, or Enter for an empty line.
// Returns what the read after them wants ('line' or 'key'), or 'ended'.
export async function play(page, lines) {
  for (const line of lines) {
    const waiting = await pendingRead(page);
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
    answeredReads.set(page, answeredReads.get(page) + 1);
  }
  return pendingRead(page);
}

const NamedKeys = new Set(['Backspace', 'Delete', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End']);

// Answers the line read that the game waits for with keys (a key's name presses it, other
// text is typed), then Enter.
export async function typeLine(page, keys) {
  if (await pendingRead(page) !== 'line') throw new Error('the game waits for no line');
  await page.focus('#screen textarea');
  for (const key of keys) {
    if (NamedKeys.has(key)) await page.keyboard.press(key);
    else await page.keyboard.type(key);
  }
  await page.keyboard.press('Enter');
  answeredReads.set(page, answeredReads.get(page) + 1);
}

// How many of the game's reads the test has answered, for each page since it was loaded.
const answeredReads = new WeakMap();

// What the first read not answered yet wants ('line' or 'key'), or 'ended'.
async function pendingRead(page) {
  if (!answeredReads.has(page)) answeredReads.set(page, 0);
  const handle = await page.waitForFunction((answered) => {
    const state = window.voidmothPage;
    if (state.ended) return 'ended';
    return state.reads > answered && state.waiting !== null ? state.waiting : false;
  }, { timeout: 60000 }, answeredReads.get(page));
  return handle.jsonValue();
}

// Starts the count of answered reads anew: for a page that was reloaded.
export function reloaded(page) { answeredReads.delete(page); }

// Everything the terminal has shown, as lines of text: a row that wrapped joins the row before
// it, a row ends at its last written cell, and the text ends where the cursor stands.
export function screenText(page) {
  return page.evaluate(async () => {
    const terminal = window.voidmothPage.terminal;
    await new Promise((resolve) => terminal.write('', resolve));   // all written is on the screen
    const buffer = terminal.buffer.active;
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

// The answers to the commands of a screen text: for each command line typed at the ">"
// prompt, the command and the lines written after it, up to the next prompt (a prompt still
// waiting for its command has no answer yet).
export function answers(text) {
  return text.split('\n>').slice(1).filter((part) => part.includes('\n')).map((part) => {
    const [command, ...lines] = part.split('\n');
    return { command, lines: lines.slice(0, -1) };
  });
}

// Starts a game in white on black, past the title screen, up to the first command.
export const NewGame = ['1', '16', ''];

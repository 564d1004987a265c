// Wires the page: the protocol client, the one state object, and the views drawn from it. Every
// gesture goes to the server as a command; its answer replaces the state.

import { createClient } from './protocol.js';
import { createStore, follow } from './state.js';
import { createDocumentView } from './document_view.js';
import { createDialogView } from './dialog_view.js';
import { createMenuBar } from './menu.js';
import { createFiles } from './files.js';
import { startTracking } from './tracking.js';
import { showMessages, showStatus } from './status.js';

const client = createClient({ base: '', token: takeToken() });
const store = createStore();

// The run's token comes in the printed address; the tab keeps it (a reload still works) and the
// address bar and history lose it, so it is not shown, bookmarked or handed on.
function takeToken() {
  const params = new URLSearchParams(location.search);
  const given = params.get('token');
  if (given) {
    sessionStorage.setItem('studio-token', given);
    params.delete('token');
    const query = params.toString();
    history.replaceState(history.state, '', location.pathname + (query ? `?${query}` : '') + location.hash);
  }
  return sessionStorage.getItem('studio-token') ?? '';
}

// Runs one request whose answer is the new state; a refusal becomes a message in the page.
async function apply(request, context = '') {
  try {
    const answer = await request();
    if (answer && typeof answer.version === 'number') store.replace(answer);
    else store.replace(await client.state());
    return answer;
  } catch (error) {
    store.report('error', context ? `${context}: ${error.message}` : error.message);
    return null;
  }
}

const documentView = createDocumentView(document.getElementById('document'), {
  client,
  onSelect: (ids) => apply(() => client.select(ids)),
  onError: (text) => store.report('error', text),
});

// A request that usually changes the art: its new art is asked for right behind it.
function redrawing(request) {
  const answer = apply(request);
  documentView.expectArt();
  return answer;
}

const showDialog = createDialogView(document.getElementById('dialog'), {
  type: (item, text) => redrawing(() => client.type(item, text)),
  click: (item) => redrawing(() => client.click(item)),
  choose: (item, index) => redrawing(() => client.choose(item, index)),
  ok: () => redrawing(() => client.ok()),
  cancel: () => redrawing(() => client.cancel()),
  track: (item, pointerDown) => startTracking(pointerDown.currentTarget, pointerDown, {
    toDocument: documentView.toDocument,
    track: (id, x, y, modifiers) => redrawing(() => client.track(id, x, y, modifiers)),
  }),
});

const files = createFiles({ client, apply, report: store.report });
files.acceptDrops(document.getElementById('document-pane'));
files.fetchDownloads(document.getElementById('menu'));

const newDocumentBox = document.getElementById('new-document');
newDocumentBox.addEventListener('close', () => {
  if (newDocumentBox.returnValue !== 'create') return;
  const form = newDocumentBox.querySelector('form');
  apply(() => client.newDocument(Number(form.width.value), Number(form.height.value)));
});
newDocumentBox.querySelector('select').addEventListener('change', (event) => {
  const [width, height] = event.target.value.split('x');
  const form = newDocumentBox.querySelector('form');
  form.width.value = width;
  form.height.value = height;
});

const aboutBox = document.getElementById('about');
async function about(filter) {
  const state = await apply(() => client.about(filter));
  if (!state) return;
  aboutBox.querySelector('p').textContent = state.messages.map((m) => m.text).join('\n');
  aboutBox.showModal();
}

const showMenu = createMenuBar(document.getElementById('menu'), {
  newDocument: () => newDocumentBox.showModal(),
  openSvg: files.openSvg,
  loadRecord: files.loadRecord,
  undo: () => redrawing(() => client.undo()),
  redo: () => redrawing(() => client.redo()),
  selectAll: () => apply(() => client.selectAll()),
  newSeed: () => redrawing(() => client.newSeed()),
  makeCompound: () => redrawing(() => client.makeCompound()),
  releaseCompound: () => redrawing(() => client.releaseCompound()),
  openFilter: (filter) => apply(() => client.openFilter(filter)),
  about,
});

const messages = document.getElementById('messages');
const status = document.getElementById('status');
store.subscribe((state, localMessages) => {
  if (state) {
    showMenu(state);
    showStatus(status, state);
    showDialog(state.dialog);
    documentView.show(state);
  }
  showMessages(messages, [...(state?.messages ?? []), ...localMessages]);
});

follow(client, store);

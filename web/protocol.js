// The studio's protocol with its server: one function per message, nothing about the page, so a
// test or a script can speak it without a browser page (give it a base URL, the run's token and
// a fetch function).

export class ServerError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

export function createClient({ base = '', token = '', fetchFn = globalThis.fetch } = {}) {
  const headers = token ? { 'X-Studio-Token': token } : {};

  async function request(path, { method = 'GET', body, type } = {}) {
    const init = { method, headers: { ...headers }, credentials: 'same-origin' };
    if (body !== undefined) {
      init.body = body;
      init.headers['Content-Type'] = type;
    }
    const response = await fetchFn(base + path, init);
    if (!response.ok) throw new ServerError(response.status, await reasonOf(response));
    return response;
  }

  const json = async (path, options) => (await request(path, options)).json();
  const command = (body) =>
    json('/api/command', { method: 'POST', body: JSON.stringify(body), type: 'application/json' });

  return {
    // The session's state at once, or with `after` when its version passes that number.
    state: (after) => json(after === undefined ? '/api/state' : `/api/state?after=${after}`),
    // The document's drawable art, binary (art_wire.js reads it).
    art: async () => (await request('/api/art')).arrayBuffer(),

    openFilter: (filter) => command({ type: 'open-filter', filter }),
    about: (filter) => command({ type: 'about', filter }),
    type: (item, text) => command({ type: 'type', item, text: String(text) }),
    click: (item) => command({ type: 'click', item }),
    choose: (item, index) => command({ type: 'choose', item, index }),
    track: (item, x, y, modifiers) => command({ type: 'track', item, x, y, modifiers }),
    ok: () => command({ type: 'ok' }),
    cancel: () => command({ type: 'cancel' }),
    undo: () => command({ type: 'undo' }),
    redo: () => command({ type: 'redo' }),
    select: (ids) => command({ type: 'select', ids }),
    selectAll: () => command({ type: 'select-all' }),
    newSeed: () => command({ type: 'new-seed' }),
    newDocument: (width, height) => command({ type: 'new-document', width, height }),
    makeCompound: () => command({ type: 'make-compound' }),
    releaseCompound: () => command({ type: 'release-compound' }),

    openSvg: (text) => json('/api/open', { method: 'POST', body: text, type: 'image/svg+xml' }),
    documentText: async (format) => (await request(`/api/document.${format}`)).text(),
    // Any of the server's files for the person to keep (the document, a record), as a Blob.
    file: async (path) => (await request(path)).blob(),
    record: (filter) => json(`/api/record?filter=${encodeURIComponent(filter)}`),
    loadRecord: (filter, text) =>
      json(`/api/record?filter=${encodeURIComponent(filter)}`, {
        method: 'POST', body: text, type: 'application/json',
      }),
  };
}

// The server answers a refusal with {"error": "..."}; anything else is shown as it came.
async function reasonOf(response) {
  const text = await response.text();
  try {
    return JSON.parse(text).error ?? text;
  } catch {
    return text || `${response.status} ${response.statusText}`;
  }
}

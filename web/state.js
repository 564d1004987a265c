// The page's one state object: the server's last answer, replaced whole by every newer answer,
// plus the messages the page itself has to show (a refused gesture, a failed upload).
// Views subscribe and draw from it.

export function createStore() {
  let state = null;
  let localMessages = [];
  const listeners = new Set();

  const notify = () => {
    for (const listener of listeners) listener(state, localMessages);
  };

  return {
    get: () => state,
    version: () => (state ? state.version : -1),
    subscribe(listener) {
      listeners.add(listener);
      if (state) listener(state, localMessages);
      return () => listeners.delete(listener);
    },
    // A server answer; an older one (a long poll overtaken by a command's answer) is dropped.
    // The server's messages are "since the last command", so they replace the page's own.
    replace(next) {
      if (!next || typeof next.version !== 'number') return;
      if (state && next.version < state.version) return;
      if (state && next.version === state.version && !next.messages?.length) return;
      state = next;
      localMessages = [];
      notify();
    },
    report(kind, text) {
      localMessages = [{ kind, text }];
      notify();
    },
  };
}

// Keeps the store in step with the session while the page is open (another tab's gestures
// arrive here): a long poll that asks for anything newer than what the store holds.
export async function follow(client, store, { retryMs = 1000 } = {}) {
  for (;;) {
    try {
      const known = store.version();
      const answer = await client.state(known < 0 ? undefined : known);
      store.replace(answer);
      // The server answers at once when too many polls wait already: ask again a little later.
      if (known >= 0 && answer.version <= known) await new Promise((resolve) => setTimeout(resolve, retryMs));
    } catch (error) {
      if (error.status === 403) {
        store.report('error', 'The studio refused this page: open the address it printed.');
        return;
      }
      if (error.status === undefined) store.report('error', 'The studio does not answer.');
      await new Promise((resolve) => setTimeout(resolve, retryMs));
    }
  }
}

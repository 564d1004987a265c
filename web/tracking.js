// The value buttons' gesture: press on the button and drag across the document. Every pointer
// move becomes one tracking event at the pointer's place in document points, carrying the
// toolkit's "take the mouse position" modifier while the button is held. Moves that arrive
// while the server is still answering are merged into the latest one, so the value follows
// the pointer without a queue building up behind it.

export const Modifier = Object.freeze({
  pickValue: 0x20,  // the toolkit's bit for "take the value from the mouse position"
});

export function startTracking(button, pointerDown, { toDocument, track }) {
  button.setPointerCapture(pointerDown.pointerId);
  const item = Number(button.dataset.item);
  let pending = null;
  let sending = false;

  async function flush() {
    sending = true;
    while (pending) {
      const { x, y } = pending;
      pending = null;
      await track(item, x, y, Modifier.pickValue);
    }
    sending = false;
  }

  const move = (event) => {
    pending = toDocument(event.clientX, event.clientY);
    if (!sending) flush();
  };
  const end = () => {
    button.removeEventListener('pointermove', move);
    button.removeEventListener('pointerup', end);
    button.removeEventListener('pointercancel', end);
  };
  button.addEventListener('pointermove', move);
  button.addEventListener('pointerup', end);
  button.addEventListener('pointercancel', end);
}

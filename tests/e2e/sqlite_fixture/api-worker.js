// A worker of the file system probe: it opens, holds and exercises synchronous access handles as
// the page asks, and answers each request with what happened.
const held = [];

async function fileAt(path) {
  let folder = await navigator.storage.getDirectory();
  const parts = path.split("/");
  for (const part of parts.slice(0, -1)) folder = await folder.getDirectoryHandle(part, { create: true });
  return folder.getFileHandle(parts.at(-1), { create: true });
}

const bytes = (text) => new TextEncoder().encode(text);
const text = (buffer, length) => new TextDecoder().decode(buffer.subarray(0, length));

const requests = {
  // Opens an access handle, writes `text` and flushes, and keeps the handle open.
  async hold({ path, text: content }) {
    const handle = await (await fileAt(path)).createSyncAccessHandle();
    held.push(handle);
    if (content !== undefined) {
      handle.truncate(0);
      handle.write(bytes(content), { at: 0 });
      handle.flush();
    }
    return { size: handle.getSize() };
  },

  async release() {
    for (const handle of held.splice(0)) handle.close();
    return {};
  },

  // What the standard says an access handle does, step by step.
  async semantics({ path }) {
    const handle = await (await fileAt(path)).createSyncAccessHandle();
    const out = {};
    handle.truncate(0);
    out.firstWrite = handle.write(bytes("hello"));  // at the cursor, 0
    out.secondWrite = handle.write(bytes(" world"));  // the cursor moved on
    out.sizeAfterWrites = handle.getSize();
    const buffer = new Uint8Array(32);
    out.readAll = text(buffer, handle.read(buffer, { at: 0 }));
    out.readPastEnd = handle.read(buffer, { at: 100 });
    handle.write(bytes("!"), { at: 15 });
    const gap = new Uint8Array(16);
    handle.read(gap, { at: 0 });
    out.gapIsZero = Array.from(gap.subarray(11, 15)).every((b) => b === 0);
    out.sizeAfterGap = handle.getSize();
    handle.truncate(4);
    out.sizeAfterTruncate = handle.getSize();
    out.readAfterTruncate = text(buffer, handle.read(buffer, { at: 0 }));
    handle.flush();
    const view = new DataView(new ArrayBuffer(8));
    view.setUint32(4, 0x41424344);
    out.writeFromView = handle.write(new Uint8Array(view.buffer, 4, 4), { at: 4 });
    out.readIntoOffsetView = text(new Uint8Array(buffer.buffer, 2, 8), handle.read(new Uint8Array(buffer.buffer, 2, 8), { at: 0 }));
    try {
      handle.write(bytes("x"), { at: -1 });
      out.negativeAt = "accepted";
    } catch (error) {
      out.negativeAt = error.name;
    }
    handle.close();
    handle.close();  // a second close does nothing
    try {
      handle.getSize();
      out.afterClose = "still open";
    } catch (error) {
      out.afterClose = error.name;
    }
    const reopened = await (await fileAt(path)).createSyncAccessHandle();
    out.sizeAfterReopen = reopened.getSize();
    // A flush the host refuses drops what was held, and the handle goes on from the file on disk.
    reopened.write(bytes("lost"), { at: 2 ** 41 });
    try {
      reopened.flush();
      out.flushPastTheLimit = "accepted";
    } catch (error) {
      out.flushPastTheLimit = error.name;
    }
    out.sizeAfterRefusedFlush = reopened.getSize();
    out.readAfterRefusedFlush = text(buffer, reopened.read(buffer, { at: 0 }));
    reopened.close();
    return out;
  },
};

self.onmessage = async (event) => {
  const request = event.data;
  try {
    self.postMessage({ ok: true, ...(await requests[request.op](request)) });
  } catch (error) {
    self.postMessage({ ok: false, name: error.name, message: error.message });
  }
};

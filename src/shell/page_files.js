// The app origin's private file system, as the host keeps it (see file_store.hpp and
// page_files.hpp). This web engine gives workers no synchronous access handles, and the user
// interface's database cannot open without them; so in every frame and worker of the app origin
// the file system API is answered by the host's file store instead of the engine's: the same
// handles, entries and files whichever way the page reaches them (asynchronously from any
// context, synchronously from a dedicated worker).
//
// The shell runs this function in each frame of the app origin with this run's key, and first
// thing in each worker that such a frame (or one of its workers) starts, where the key and the
// worker's client name arrive in the fragment of the worker's address. Each frame and worker is
// a client of its own; a worker's client name begins with its parent's, so that ending a worker
// releases what it and its own workers held.
//
// Writes through an access handle are held here until the next flush() or close() (or until
// several megabytes are held), then sent in one call, and reads see them: data is on disk once
// flush() returns, which is what the standard promises, and a database commit costs a few calls
// instead of dozens.
function installPageFiles(givenKey, origin) {
  "use strict";

  const global = globalThis;
  const inWorker = typeof global.WorkerGlobalScope === "function" && global instanceof global.WorkerGlobalScope;
  const inDedicatedWorker =
    typeof global.DedicatedWorkerGlobalScope === "function" && global instanceof global.DedicatedWorkerGlobalScope;

  const randomId = () =>
    Array.from(crypto.getRandomValues(new Uint8Array(8)), (byte) => byte.toString(16).padStart(2, "0")).join("");

  let key = givenKey;
  let client = randomId();
  if (key === null) {
    const match = /#tallyra-files=([0-9a-f]+)\.([0-9a-f/]+)$/.exec(String(global.location.href));
    if (!match) return;  // a worker the shell did not start: it keeps the engine's own file system
    key = match[1];
    client = match[2];
  }

  const FileSystemHandle = global.FileSystemHandle;
  const FileSystemFileHandle = global.FileSystemFileHandle;
  const FileSystemDirectoryHandle = global.FileSystemDirectoryHandle;
  const StorageManager = global.StorageManager;
  if (!FileSystemHandle || !FileSystemFileHandle || !FileSystemDirectoryHandle || !StorageManager) return;

  // Taken now, before any script of the page runs, so that what a script later puts under these
  // names does not change how the store is reached.
  const NativeRequest = global.XMLHttpRequest;
  const nativeFetch = global.fetch.bind(global);
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const endpoint = `${origin}/.tallyra/files`;
  const kKeyHeader = "X-Tallyra-Files";
  const kChunk = 32 << 20;  // bytes moved by one call at most
  const kHeld = 8 << 20;    // writes held before they are sent without a flush
  const kLargest = Number.MAX_SAFE_INTEGER;

  // ---- Calls of the store ----------------------------------------------------------------------

  function frame(call, payload) {
    const json = encoder.encode(JSON.stringify({ ...call, client }));
    const body = new Uint8Array(4 + json.length + (payload ? payload.length : 0));
    new DataView(body.buffer).setUint32(0, json.length, true);
    body.set(json, 4);
    if (payload) body.set(payload, 4 + json.length);
    return body;
  }

  function failure(name, message) {
    return name === "TypeError" ? new TypeError(message) : new DOMException(message, name);
  }

  function answerOf(status, buffer) {
    if (status === 403) throw failure("SecurityError", "The file store refused the call.");
    if (status !== 200 || !(buffer instanceof ArrayBuffer) || buffer.byteLength < 4)
      throw failure("InvalidStateError", "The file store cannot be reached.");
    const length = new DataView(buffer).getUint32(0, true);
    const json = JSON.parse(decoder.decode(new Uint8Array(buffer, 4, length)));
    if (!json.ok) throw failure(json.name, json.message);
    return { json, bytes: new Uint8Array(buffer, 4 + length) };
  }

  function callNow(call, payload) {
    const request = new NativeRequest();
    request.open("POST", endpoint, false);
    request.responseType = "arraybuffer";
    request.setRequestHeader(kKeyHeader, key);
    try {
      request.send(frame(call, payload));
    } catch {
      throw failure("InvalidStateError", "The file store cannot be reached.");
    }
    return answerOf(request.status, request.response);
  }

  async function callLater(call, payload) {
    let response;
    try {
      response = await nativeFetch(endpoint, {
        method: "POST",
        headers: { [kKeyHeader]: key },
        body: frame(call, payload),
      });
    } catch {
      throw failure("InvalidStateError", "The file store cannot be reached.");
    }
    return answerOf(response.status, await response.arrayBuffer());
  }

  // ---- Helpers ---------------------------------------------------------------------------------

  function define(target, name, value) {
    Object.defineProperty(target, name, { value, writable: true, configurable: true, enumerable: true });
  }

  // Replaces a method of an interface: objects made here get `implementation`, any other object
  // the engine's own method.
  function patch(proto, name, states, implementation) {
    const native = Object.getOwnPropertyDescriptor(proto, name)?.value;
    const method = {
      [name](...args) {
        const state = states.get(this);
        if (state === undefined) {
          if (typeof native === "function") return native.apply(this, args);
          throw new TypeError("Illegal invocation");
        }
        return implementation.call(this, state, ...args);
      },
    }[name];
    define(proto, name, method);
  }

  function patchGetter(proto, name, states, getter) {
    const native = Object.getOwnPropertyDescriptor(proto, name)?.get;
    Object.defineProperty(proto, name, {
      get() {
        const state = states.get(this);
        if (state === undefined) {
          if (native) return native.call(this);
          throw new TypeError("Illegal invocation");
        }
        return getter(state);
      },
      configurable: true,
      enumerable: true,
    });
  }

  function checkName(name) {
    const text = String(name);
    if (text === "" || text === "." || text === ".." || text.includes("/") || text.includes("\\"))
      throw new TypeError(`Name is not allowed: "${text}"`);
    return text;
  }

  const childPath = (parent, name) => (parent === "" ? name : `${parent}/${name}`);
  const parentOf = (path) => path.slice(0, Math.max(path.lastIndexOf("/"), 0));
  const nameOf = (path) => path.slice(path.lastIndexOf("/") + 1);

  function offset(value, what) {
    const number = Math.trunc(Number(value));
    if (!Number.isFinite(number) || number < 0 || number > kLargest)
      throw new TypeError(`${what} is not a valid file offset`);
    return number;
  }

  function bytesOf(buffer) {
    if (ArrayBuffer.isView(buffer)) return new Uint8Array(buffer.buffer, buffer.byteOffset, buffer.byteLength);
    if (buffer instanceof ArrayBuffer || (global.SharedArrayBuffer && buffer instanceof global.SharedArrayBuffer))
      return new Uint8Array(buffer);
    throw new TypeError("The buffer is not an ArrayBuffer or a view of one");
  }

  // What is left open when its object is collected is closed, as the engine would.
  const collected = new FinalizationRegistry((handle) => {
    callLater({ op: "close", handle, commit: false }).catch(() => {});
  });

  // ---- Handles ---------------------------------------------------------------------------------

  const handles = new WeakMap();  // handle object → { kind, path }

  function handleFor(kind, path) {
    const handle = Object.create(kind === "file" ? FileSystemFileHandle.prototype : FileSystemDirectoryHandle.prototype);
    handles.set(handle, { kind, path });
    return handle;
  }

  patchGetter(FileSystemHandle.prototype, "kind", handles, (state) => state.kind);
  patchGetter(FileSystemHandle.prototype, "name", handles, (state) => nameOf(state.path));

  patch(FileSystemHandle.prototype, "isSameEntry", handles, async function (state, other) {
    const theirs = handles.get(other);
    return theirs !== undefined && theirs.kind === state.kind && theirs.path === state.path;
  });

  // move(newName), move(folder) or move(folder, newName).
  patch(FileSystemHandle.prototype, "move", handles, async function (state, first, second) {
    const folder = handles.get(first);
    let to;
    if (folder !== undefined) {
      if (folder.kind !== "directory") throw new TypeError("The destination is not a folder");
      to = childPath(folder.path, second === undefined ? nameOf(state.path) : checkName(second));
    } else {
      to = childPath(parentOf(state.path), checkName(first));
    }
    await callLater({ op: "move", path: state.path, to });
    state.path = to;
  });

  const Directory = FileSystemDirectoryHandle.prototype;

  for (const [name, kind] of [["getFileHandle", "file"], ["getDirectoryHandle", "directory"]]) {
    patch(Directory, name, handles, async function (state, entryName, options) {
      const path = childPath(state.path, checkName(entryName));
      await callLater({ op: "entry", path, kind, create: Boolean(options && options.create) });
      return handleFor(kind, path);
    });
  }

  patch(Directory, "removeEntry", handles, async function (state, entryName, options) {
    const path = childPath(state.path, checkName(entryName));
    await callLater({ op: "remove", path, recursive: Boolean(options && options.recursive) });
  });

  patch(Directory, "resolve", handles, async function (state, possibleDescendant) {
    const other = handles.get(possibleDescendant);
    if (other === undefined) return null;
    if (other.path === state.path) return other.kind === state.kind ? [] : null;
    const prefix = state.path === "" ? "" : `${state.path}/`;
    return other.path.startsWith(prefix) ? other.path.slice(prefix.length).split("/") : null;
  });

  async function* listing(state, pick) {
    const { json } = await callLater({ op: "list", path: state.path });
    for (const [name, kind] of json.entries) yield pick(name, handleFor(kind, childPath(state.path, name)));
  }
  patch(Directory, "entries", handles, (state) => listing(state, (name, handle) => [name, handle]));
  patch(Directory, "keys", handles, (state) => listing(state, (name) => name));
  patch(Directory, "values", handles, (state) => listing(state, (name, handle) => handle));
  patch(Directory, Symbol.asyncIterator, handles, (state) => listing(state, (name, handle) => [name, handle]));

  const FileProto = FileSystemFileHandle.prototype;

  patch(FileProto, "getFile", handles, async function (state) {
    const { json: info } = await callLater({ op: "stat", path: state.path });
    const parts = [];
    for (let at = 0; at < info.size; ) {
      const { bytes } = await callLater({ op: "readFile", path: state.path, at, length: Math.min(kChunk, info.size - at) });
      if (bytes.length === 0) break;
      parts.push(bytes);
      at += bytes.length;
    }
    return new File(parts, nameOf(state.path), { lastModified: info.modified });
  });

  // ---- Writable streams ------------------------------------------------------------------------
  // Writes go to a copy the host keeps; close() puts the copy in the file's place in one step, and
  // abort() (or an error) drops it.

  const Writable = global.FileSystemWritableFileStream;
  const writables = new WeakSet();

  async function dataOf(data) {
    if (global.Blob && data instanceof global.Blob) return new Uint8Array(await data.arrayBuffer());
    if (ArrayBuffer.isView(data) || data instanceof ArrayBuffer) return bytesOf(data);
    return encoder.encode(String(data));
  }

  function writableStream(handle) {
    let position = 0;
    let finished = false;
    const token = {};
    const finish = (commit) => {
      if (finished) return Promise.resolve();
      finished = true;
      collected.unregister(token);
      return callLater({ op: "close", handle, commit }).then(() => undefined);
    };

    async function writeChunk(chunk) {
      let data = chunk;
      if (chunk !== null && typeof chunk === "object" && "type" in chunk) {
        if (chunk.type === "seek") {
          position = offset(chunk.position, "The position");
          return;
        }
        if (chunk.type === "truncate") {
          const size = offset(chunk.size, "The size");
          await callLater({ op: "apply", handle, changes: [[size]], sync: false });
          position = Math.min(position, size);
          return;
        }
        if (chunk.type !== "write" || chunk.data === undefined || chunk.data === null)
          throw new TypeError("The write parameters are not valid");
        if (chunk.position !== undefined && chunk.position !== null) position = offset(chunk.position, "The position");
        data = chunk.data;
      }
      const bytes = await dataOf(data);
      for (let done = 0; done < bytes.length; done += kChunk) {
        const piece = bytes.subarray(done, done + kChunk);
        await callLater({ op: "apply", handle, changes: [[position, piece.length]], sync: false }, piece);
        position += piece.length;
      }
    }

    const stream = new WritableStream({
      async write(chunk) {
        try {
          await writeChunk(chunk);
        } catch (error) {
          finish(false).catch(() => {});
          throw error;
        }
      },
      close: () => finish(true),
      abort: () => finish(false),
    });
    if (Writable) Object.setPrototypeOf(stream, Writable.prototype);
    writables.add(stream);
    collected.register(stream, handle, token);
    return stream;
  }

  if (Writable) {
    const wrap = [
      ["write", (data) => data],
      ["seek", (position) => ({ type: "seek", position })],
      ["truncate", (size) => ({ type: "truncate", size })],
    ];
    for (const [name, chunkOf] of wrap) {
      const native = Writable.prototype[name];
      define(Writable.prototype, name, {
        [name](argument) {
          if (!writables.has(this)) return native.call(this, argument);
          const writer = this.getWriter();
          const written = writer.write(chunkOf(argument));
          writer.releaseLock();
          return written;
        },
      }[name]);
    }
  }

  patch(FileProto, "createWritable", handles, async function (state, options) {
    const keep = Boolean(options && options.keepExistingData);
    const { json } = await callLater({ op: "open", path: state.path, mode: "writable", keep });
    return writableStream(json.handle);
  });

  // ---- Synchronous access handles (dedicated workers) ------------------------------------------

  if (inDedicatedWorker) {
    let AccessHandle = global.FileSystemSyncAccessHandle;
    if (typeof AccessHandle !== "function") {
      AccessHandle = function FileSystemSyncAccessHandle() {
        throw new TypeError("Illegal constructor");
      };
      define(global, "FileSystemSyncAccessHandle", AccessHandle);
    }
    const accessHandles = new WeakMap();  // handle object → its state
    const Access = AccessHandle.prototype;

    const live = (state) => {
      if (state.closed) throw failure("InvalidStateError", "The access handle is closed.");
    };
    const at = (options, state) =>
      options !== undefined && options !== null && options.at !== undefined ? offset(options.at, "at") : state.cursor;

    // The file is the handle's alone while it is open, so this side knows what the host holds:
    // `hostSize` and the cached blocks are the file as last sent or read, `pending` the changes
    // held since, and `size` the file with them. Reads are answered from these where they can be;
    // a database reads the same few bytes at the start of every transaction.
    const kBlock = 4096;
    const kCachedBlocks = 256;
    const kCachedRead = 16 * kBlock;

    function remember(state, index, block) {
      state.cache.delete(index);
      state.cache.set(index, block);
      if (state.cache.size > kCachedBlocks) state.cache.delete(state.cache.keys().next().value);
    }

    // Makes the cached blocks what the host's file holds once `changes` are applied there.
    function applyToCache(state, changes) {
      for (const change of changes) {
        if (change.bytes) {
          const end = change.at + change.bytes.length;
          for (let index = Math.floor(change.at / kBlock); index * kBlock < end; ++index) {
            const block = state.cache.get(index);
            if (block === undefined) continue;
            const from = Math.max(change.at, index * kBlock);
            const to = Math.min(end, (index + 1) * kBlock);
            block.set(change.bytes.subarray(from - change.at, to - change.at), from - index * kBlock);
          }
        } else {
          for (const [index, block] of [...state.cache]) {
            if (index * kBlock >= change.size) state.cache.delete(index);
            else if ((index + 1) * kBlock > change.size) block.fill(0, change.size - index * kBlock);
          }
        }
      }
    }

    // After a failed call nothing held is known to be on disk: the handle starts again from the
    // file as the host has it.
    function resync(state) {
      state.pending = [];
      state.held = 0;
      state.cache.clear();
      state.unsynced = true;
      try {
        const { json } = callNow({ op: "size", handle: state.handle });
        state.hostSize = state.size = json.size;
        state.cursor = Math.min(state.cursor, state.size);
      } catch {
        // The host has let go of the handle: every later call fails there and says so.
      }
    }

    // Sends the held changes, in calls of at most kChunk bytes; the last one syncs when asked.
    function send(state, sync) {
      if (state.pending.length === 0 && !(sync && state.unsynced)) return;
      const pending = state.pending;
      state.pending = [];
      state.held = 0;
      let changes = [];
      let pieces = [];
      let bytes = 0;
      const sendBatch = (last) => {
        const payload = new Uint8Array(bytes);
        let filled = 0;
        for (const piece of pieces) {
          payload.set(piece, filled);
          filled += piece.length;
        }
        const { json } = callNow({ op: "apply", handle: state.handle, changes, sync: last && sync }, payload);
        state.hostSize = json.size;
        changes = [];
        pieces = [];
        bytes = 0;
      };
      try {
        for (const change of pending) {
          if (change.bytes && bytes + change.bytes.length > kChunk && changes.length > 0) sendBatch(false);
          if (change.bytes) {
            changes.push([change.at, change.bytes.length]);
            pieces.push(change.bytes);
            bytes += change.bytes.length;
          } else {
            changes.push([change.size]);
          }
        }
        sendBatch(true);
      } catch (error) {
        resync(state);
        throw error;
      }
      applyToCache(state, pending);
      state.unsynced = !sync;
    }

    // Fills `into` with the host's bytes from `from` (all within the host's file).
    function readHost(state, from, into) {
      const length = into.length;
      if (length <= kCachedRead) {
        const first = Math.floor(from / kBlock);
        const last = Math.floor((from + length - 1) / kBlock);
        let missing = false;
        for (let index = first; index <= last && !missing; ++index) missing = !state.cache.has(index);
        if (missing) {
          const start = first * kBlock;
          const { bytes } = callNow({
            op: "read", handle: state.handle, at: start, length: Math.min((last + 1) * kBlock, state.hostSize) - start,
          });
          for (let index = first; index <= last; ++index) {
            const block = new Uint8Array(kBlock);
            block.set(bytes.subarray(index * kBlock - start, (index + 1) * kBlock - start));
            remember(state, index, block);
          }
        }
        for (let index = first; index <= last; ++index) {
          const block = state.cache.get(index);
          remember(state, index, block);
          const begin = Math.max(from, index * kBlock);
          const end = Math.min(from + length, (index + 1) * kBlock);
          into.set(block.subarray(begin - index * kBlock, end - index * kBlock), begin - from);
        }
        return;
      }
      let got = 0;
      while (got < length) {
        const { bytes } = callNow({ op: "read", handle: state.handle, at: from + got, length: Math.min(kChunk, length - got) });
        if (bytes.length === 0) break;
        into.set(bytes, got);
        got += bytes.length;
      }
      into.fill(0, got);
    }

    define(Access, "read", function read(buffer, options) {
      const state = accessHandles.get(this);
      if (state === undefined) throw new TypeError("Illegal invocation");
      live(state);
      const target = bytesOf(buffer);
      const from = at(options, state);
      const wanted = from >= state.size ? 0 : Math.min(target.length, state.size - from);
      const out = target.subarray(0, wanted);
      // The host's bytes, zeros past its end, then the held changes in the order they were made.
      const hostPart = Math.max(0, Math.min(wanted, state.hostSize - from));
      if (hostPart > 0) readHost(state, from, out.subarray(0, hostPart));
      out.fill(0, hostPart);
      const end = from + wanted;
      for (const change of state.pending) {
        if (change.bytes) {
          const begin = Math.max(from, change.at);
          const stop = Math.min(end, change.at + change.bytes.length);
          if (begin < stop) out.set(change.bytes.subarray(begin - change.at, stop - change.at), begin - from);
        } else if (change.size < end) {
          out.fill(0, Math.max(change.size - from, 0));
        }
      }
      state.cursor = from + wanted;
      return wanted;
    });

    define(Access, "write", function write(buffer, options) {
      const state = accessHandles.get(this);
      if (state === undefined) throw new TypeError("Illegal invocation");
      live(state);
      const source = bytesOf(buffer);
      const from = at(options, state);
      if (from + source.length > kLargest) throw failure("QuotaExceededError", "The file would be too large.");
      for (let done = 0; done < source.length; done += kChunk) {
        const piece = source.slice(done, done + kChunk);
        state.pending.push({ at: from + done, bytes: piece });
      }
      state.held += source.length;
      state.size = Math.max(state.size, from + source.length);
      state.cursor = from + source.length;
      if (state.held >= kHeld) send(state, false);
      return source.length;
    });

    define(Access, "truncate", function truncate(newSize) {
      const state = accessHandles.get(this);
      if (state === undefined) throw new TypeError("Illegal invocation");
      live(state);
      const size = offset(newSize, "The size");
      state.pending.push({ size });
      state.size = size;
      state.cursor = Math.min(state.cursor, size);
    });

    define(Access, "getSize", function getSize() {
      const state = accessHandles.get(this);
      if (state === undefined) throw new TypeError("Illegal invocation");
      live(state);
      return state.size;
    });

    define(Access, "flush", function flush() {
      const state = accessHandles.get(this);
      if (state === undefined) throw new TypeError("Illegal invocation");
      live(state);
      send(state, true);
    });

    define(Access, "close", function close() {
      const state = accessHandles.get(this);
      if (state === undefined) throw new TypeError("Illegal invocation");
      if (state.closed) return;
      try {
        send(state, false);
      } finally {
        state.closed = true;
        collected.unregister(state.token);
        try {
          callNow({ op: "close", handle: state.handle, commit: false });
        } catch {
          // The page is going away and the host releases the file with it.
        }
      }
    });

    patch(FileProto, "createSyncAccessHandle", handles, async function (state) {
      const { json } = await callLater({ op: "open", path: state.path, mode: "access" });
      const handle = Object.create(Access);
      const token = {};
      accessHandles.set(handle, {
        handle: json.handle,
        size: json.size,
        hostSize: json.size,
        cache: new Map(),
        cursor: 0,
        pending: [],
        held: 0,
        unsynced: false,
        closed: false,
        token,
      });
      collected.register(handle, json.handle, token);
      return handle;
    });

    // A worker that closes itself lets go of what it held.
    const nativeClose = global.close;
    if (typeof nativeClose === "function") {
      define(global, "close", function close() {
        try {
          callNow({ op: "forget", worker: client });
        } catch {
          // Nothing more to release.
        }
        return nativeClose.call(this);
      });
    }
  }

  // ---- The root ---------------------------------------------------------------------------------

  define(StorageManager.prototype, "getDirectory", async function getDirectory() {
    return handleFor("directory", "");
  });

  // ---- Workers ----------------------------------------------------------------------------------
  // A worker of the app origin starts from a script of the host's that installs this file system
  // with the worker's own client name, then loads the worker's script (see page_files.hpp).

  const NativeWorker = global.Worker;
  if (typeof NativeWorker === "function") {
    const workerClients = new WeakMap();
    const base = () => (inWorker ? String(global.location.href) : global.document.baseURI);

    // A blob: worker is refused by the page's policy exactly when the engine would refuse one.
    const checkBlobWorkersAllowed = () => {
      const probe = URL.createObjectURL(new Blob([""], { type: "text/javascript" }));
      try {
        new NativeWorker(probe).terminate();
      } finally {
        URL.revokeObjectURL(probe);
      }
    };

    const route = (url, options) => {
      let address;
      try {
        address = new URL(String(url), base()).href.split("#")[0];
      } catch {
        return null;  // the engine reports the bad address itself
      }
      const type = options && options.type === "module" ? "module" : "classic";
      const worker = `${client}/${randomId()}`;
      const fragment = `#tallyra-files=${key}.${worker}`;
      if (address.startsWith(`${origin}/`)) {
        const marker = `${address.includes("?") ? "&" : "?"}tallyra-worker=${type}`;
        return { url: address + marker + fragment, worker };
      }
      if (address.startsWith(`blob:${origin}/`)) {
        checkBlobWorkersAllowed();
        const started = `${origin}/.tallyra/worker?type=${type}&url=${encodeURIComponent(address)}`;
        return { url: started + fragment, worker };
      }
      return null;
    };

    class Worker extends NativeWorker {
      constructor(url, options) {
        const routed = route(url, options);
        super(routed ? routed.url : url, options);
        if (routed) workerClients.set(this, routed.worker);
      }

      terminate() {
        super.terminate();
        const worker = workerClients.get(this);
        if (worker === undefined) return;
        workerClients.delete(this);
        callLater({ op: "forget", worker }).catch(() => {});
      }
    }
    Object.defineProperty(global, "Worker", { value: Worker, writable: true, configurable: true, enumerable: false });
  }
}

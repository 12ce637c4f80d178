// The database worker of the probe: SQLite's WebAssembly build on its "opfs-sahpool" file system,
// the ledger's file "/tallyra.sqlite3", opened under a Web Lock as the real interface does. It
// runs one plan from the page and posts the outcome back.
import sqlite3InitModule from "./sqlite-wasm/index.mjs";

const kLedger = "/tallyra.sqlite3";
const kBench = "/bench.sqlite3";

// Row values follow from the id, so a reader can tell a damaged row from a missing one.
const kSchema = `CREATE TABLE IF NOT EXISTS entries (
  id INTEGER PRIMARY KEY,
  amount INTEGER NOT NULL,
  note TEXT NOT NULL
) STRICT`;
const kInsert = "INSERT INTO entries (id, amount, note) VALUES (?, (? * 7919) % 100003, 'row ' || ?)";

let sqlite3;
let pool;

async function ready() {
  sqlite3 ??= await sqlite3InitModule({ print: () => {}, printErr: () => {} });
  pool ??= await sqlite3.installOpfsSAHPoolVfs({});
}

async function openDatabase(file) {
  await ready();
  const db = new pool.OpfsSAHPoolDb(file);
  db.exec(kSchema);
  return db;
}

function nextId(db) {
  return (db.selectValue("SELECT max(id) FROM entries") ?? 0) + 1;
}

function insertOne(db, id) {
  db.exec({ sql: kInsert, bind: [id, id, id] });
}

// What the file holds: the rows, whether they are the ones written, and SQLite's own check.
function describe(db) {
  const [count, first, last] = db.selectArray("SELECT count(*), min(id), max(id) FROM entries");
  const damaged = db.selectValue(
    "SELECT count(*) FROM entries WHERE amount != (id * 7919) % 100003 OR note != 'row ' || id");
  const integrity = db.selectValues("PRAGMA integrity_check").join("; ");
  return { count, first, last, damaged, integrity, files: pool ? pool.getFileNames() : [] };
}

const plans = {
  // Adds `rows` rows, one commit each, and reports the whole file.
  write(db, plan) {
    let id = nextId(db);
    for (let i = 0; i < plan.rows; ++i, ++id) insertOne(db, id);
    return describe(db);
  },

  read(db) {
    return describe(db);
  },

  // Commits one row at a time until the program is stopped, telling the page after each commit.
  async commitForever(db) {
    for (let id = nextId(db); ; ++id) {
      db.exec("BEGIN");
      insertOne(db, id);
      db.exec("COMMIT");
      self.postMessage({ committed: id });
      if (id % 32 === 0) await new Promise((resolve) => setTimeout(resolve, 0));
    }
  },

  // Single-row commits per second, then rows per second in one transaction, on a file of its own.
  bench(db, plan) {
    let started = performance.now();
    for (let id = 1; id <= plan.commits; ++id) insertOne(db, id);
    const commitSeconds = (performance.now() - started) / 1000;
    started = performance.now();
    db.exec("BEGIN");
    for (let i = 1; i <= plan.bulk; ++i) insertOne(db, plan.commits + i);
    db.exec("COMMIT");
    const bulkSeconds = (performance.now() - started) / 1000;
    const result = describe(db);
    return {
      commitsPerSecond: plan.commits / commitSeconds,
      rowsPerSecond: plan.bulk / bulkSeconds,
      integrity: result.integrity,
      count: result.count,
    };
  },
};

self.onmessage = (event) => {
  const plan = event.data;
  if (plan.action === "benchMemory") {
    // The same work on a database in memory: what the engine's WebAssembly costs by itself.
    ready()
      .then(() => {
        const db = new sqlite3.oo1.DB(":memory:");
        db.exec(kSchema);
        try {
          return { action: plan.action, ...plans.bench(db, plan) };
        } finally {
          db.close();
        }
      })
      .then((outcome) => self.postMessage(outcome))
      .catch((error) => self.postMessage({ action: plan.action, error: `${error.name}: ${error.message}` }));
    return;
  }
  navigator.locks
    .request("tallyra-opfs", async () => {
      const file = plan.action === "bench" ? kBench : kLedger;
      if (plan.action === "bench") {
        await ready();
        pool.unlink(kBench);
      }
      const db = await openDatabase(file);
      try {
        return { action: plan.action, ...(await plans[plan.action](db, plan)) };
      } finally {
        db.close();
      }
    })
    .then((outcome) => self.postMessage(outcome))
    .catch((error) => self.postMessage({ action: plan.action, error: `${error.name}: ${error.message}` }));
};

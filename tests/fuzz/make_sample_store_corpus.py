#!/usr/bin/env python3
# Writes the crafted inputs of the sample_store fuzz target into corpus/sample_store/: two good
# stores (a Z512 file with RMS rows and a fast-sampling file) and one file per class of bad input
# that "Load data" must refuse. The page test reads the same files. Each stays below the 64 KiB
# inputs of scripts/fuzz.
import os
import sqlite3
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "sample_store")


def row(x):
    values = ",".join("%.3f" % (((x * 37 + k * 1009) % 200001 - 100000) / 1000.0) for k in range(8))
    return "2026-06-11 12:00:%02d:%03d,%s," % (x // 1000 % 60, x % 1000, values)


def store(name, keys, index=True, rms=False, page_size=1024):
    path = os.path.join(here, name)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("PRAGMA page_size = %d" % page_size)
    db.execute("PRAGMA journal_mode = DELETE")
    db.execute("CREATE TABLE data_points (id INTEGER PRIMARY KEY, x REAL, y TEXT)")
    db.executemany("INSERT INTO data_points (x, y) VALUES (?, ?)", [(k, row(int(k) if isinstance(k, (int, float)) and k < 1e9 else 0)) for k in keys])
    if rms:
        db.execute("CREATE TABLE rms_points (id INTEGER PRIMARY KEY, x REAL, y TEXT)")
        db.execute("INSERT INTO rms_points (x, y) VALUES (0, '0,1,4')")
        db.executemany("INSERT INTO rms_points (x, y) VALUES (?, ?)",
                       [(k, "2026-06-11 12:00:00:000,%d.5,%d.25,%d.125,x" % (k, k, k)) for k in range(20, 400, 20)])
        db.execute("CREATE INDEX idx_rms_id ON rms_points(x)")
    if index:
        db.execute("CREATE INDEX idx_dp_id ON data_points(x)")
    db.commit()
    db.close()
    return path


def patch(path, offset, data):
    with open(path, "r+b") as f:
        f.seek(offset)
        f.write(data)


def write(name, data):
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)


os.makedirs(here, exist_ok=True)
good = store("good-z512.db", range(0, 400), rms=True)
store("good-unindexed.db", range(1, 300), index=False)
good_bytes = open(good, "rb").read()

write("not-sqlite.db", b"Time(ms),U1,I1\n1,230.000,5.000\n2,231.000,5.100\n")
write("empty.db", b"")
write("100-bytes.db", good_bytes[:100])
write("hdf5.db", b"\x89HDF\r\n\x1a\n" + bytes(8) + b"\x08\x08\x00\x04\x00\x10\x00\x00" + bytes(2032))

p = store("page-size-damaged.db", range(0, 200))
patch(p, 16, struct.pack(">H", 768))
p = store("page-count-damaged.db", range(0, 200))
count = struct.unpack(">I", open(p, "rb").read()[28:32])[0]
patch(p, 28, struct.pack(">I", count * 4))

def other_table(name, sql, insert):
    path = os.path.join(here, name)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute(sql)
    db.execute(insert)
    db.commit()
    db.close()


other_table("no-data-points.db", "CREATE TABLE samples (id INTEGER PRIMARY KEY, x REAL, y TEXT)",
            "INSERT INTO samples (x, y) VALUES (0, 'a')")
other_table("data-points-without-x.db", "CREATE TABLE data_points (id INTEGER PRIMARY KEY, t REAL, v TEXT)",
            "INSERT INTO data_points (t, v) VALUES (0, 'a')")

store("keys-repeat.db", [0] * 300)
store("keys-decrease.db", range(300, 0, -1))
store("keys-swapped.db", [0, 1, 2, 3, 5, 4, 6, 7, 8, 9] + list(range(10, 200)))
store("keys-huge.db", [0, 1e300])
store("keys-not-numbers.db", [0, 1, 2, "abc"])

# Damaged pages: the table's leaves are overwritten, the header, the schema and the index stay,
# so that counting the rows through the index still works.
p = store("pages-damaged.db", range(0, 200), page_size=1024)
db = sqlite3.connect(p)
root = db.execute("SELECT rootpage FROM sqlite_master WHERE name = 'data_points'").fetchone()[0]
index_root = db.execute("SELECT rootpage FROM sqlite_master WHERE name = 'idx_dp_id'").fetchone()[0]
db.close()
pages = len(open(p, "rb").read()) // 1024
for page in range(root + 1, min(index_root, pages + 1)):
    patch(p, (page - 1) * 1024, b"\x55" * 1024)

// The game's files on the page: held in memory by name in Module.files (a Map of Uint8Array),
// where the page puts the data files and the saved games before the game starts and reads
// back what it wrote. These are the few calls of the system the program makes on its files
// (open, read, write, fsync, close, rename, unlink, lstat); the page needs no more, and so
// carries no general file system, which made the program's script three times the size and
// took the longest part of its start.
//
// Calls that name a path return 0 or minus an error number; calls on a descriptor return 0
// or the error number, as the program's C library expects of each.
mergeInto(LibraryManager.library, {
  $PageFiles: {
    // The open descriptors, by number: { name, bytes (what is read), chunks (what was
    // written, or null), at }. Written as the program's build copies it: plain values, and
    // functions as "name: function".
    open: {},
    next: 3,
    // Error numbers and flags as the program's C library has them.
    ENOENT: 44, EBADF: 8, EEXIST: 20, ENOTDIR: 54, EISDIR: 31,
    O_ACCMODE: 3, O_CREAT: 0x40, O_EXCL: 0x80, O_TRUNC: 0x200, O_DIRECTORY: 0x10000,
    S_IFREG: 0x8000, S_IFDIR: 0x4000,
    // Standard output and error, a line at a time.
    lines: { 1: [], 2: [] },
    // The game's one directory is the current one: "voidmoth.001" and "./voidmoth.001" are
    // the same file, "." is the directory.
    nameOf: function (path) {
      let name = UTF8ToString(path);
      while (name.startsWith('./')) name = name.slice(2);
      return name === '' ? '.' : name;
    },
    // What a descriptor wrote becomes the file's contents.
    commit: function (file) {
      if (file.chunks === null) return;
      let length = 0;
      for (const chunk of file.chunks) length += chunk.length;
      const bytes = new Uint8Array(length);
      let at = 0;
      for (const chunk of file.chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
      }
      Module.files.set(file.name, bytes);
    },
    // Each iovec is two words: where and how long.
    eachBuffer: function (iov, iovcnt, each) {
      let total = 0;
      for (let k = 0; k < iovcnt; k++) {
        const pointer = HEAP32[(iov + k * 8) >> 2];
        const length = HEAP32[(iov + k * 8 + 4) >> 2];
        const done = each(pointer, length);
        total += done;
        if (done < length) break;
      }
      return total;
    },
  },

  __syscall_open__deps: ['$PageFiles'],
  __syscall_open: function (path, flags, varargs) {
    const name = PageFiles.nameOf(path);
    if (name === '.') {
      if ((flags & PageFiles.O_ACCMODE) !== 0) return -PageFiles.EISDIR;
      PageFiles.open[PageFiles.next] = { name: name, bytes: new Uint8Array(0), chunks: null, at: 0 };
      return PageFiles.next++;
    }
    if (flags & PageFiles.O_DIRECTORY) return Module.files.has(name) ? -PageFiles.ENOTDIR : -PageFiles.ENOENT;
    const exists = Module.files.has(name);
    if (exists && (flags & PageFiles.O_CREAT) && (flags & PageFiles.O_EXCL)) return -PageFiles.EEXIST;
    if (!exists && !(flags & PageFiles.O_CREAT)) return -PageFiles.ENOENT;
    const writing = (flags & PageFiles.O_ACCMODE) !== 0;
    const file = { name: name, bytes: exists ? Module.files.get(name) : new Uint8Array(0), chunks: null, at: 0 };
    if (writing) file.chunks = (flags & PageFiles.O_TRUNC) || !exists ? [] : [file.bytes];
    if (!exists || (writing && (flags & PageFiles.O_TRUNC))) PageFiles.commit(file);
    PageFiles.open[PageFiles.next] = file;
    return PageFiles.next++;
  },

  fd_read__deps: ['$PageFiles'],
  fd_read: function (fd, iov, iovcnt, pnum) {
    const file = PageFiles.open[fd];
    if (!file) return PageFiles.EBADF;
    HEAP32[pnum >> 2] = PageFiles.eachBuffer(iov, iovcnt, (pointer, length) => {
      const part = file.bytes.subarray(file.at, file.at + length);
      HEAPU8.set(part, pointer);
      file.at += part.length;
      return part.length;
    });
    return 0;
  },

  // What the program wrote to standard output or error without a line end goes out as it ends.
  $flush_NO_FILESYSTEM__deps: ['$PageFiles'],
  $flush_NO_FILESYSTEM: function () {
    for (const fd of [1, 2]) {
      const line = PageFiles.lines[fd];
      if (line.length > 0) (fd === 1 ? out : err)(UTF8ArrayToString(new Uint8Array(line), 0));
      line.length = 0;
    }
  },

  fd_write__deps: ['$PageFiles', '$flush_NO_FILESYSTEM'],
  fd_write: function (fd, iov, iovcnt, pnum) {
    const file = PageFiles.open[fd];
    const line = PageFiles.lines[fd];
    if (!file && !line) return PageFiles.EBADF;
    if (file && file.chunks === null) return PageFiles.EBADF;
    HEAP32[pnum >> 2] = PageFiles.eachBuffer(iov, iovcnt, (pointer, length) => {
      const bytes = HEAPU8.slice(pointer, pointer + length);
      if (file) {
        file.chunks.push(bytes);
        return length;
      }
      for (const byte of bytes) {
        if (byte !== 10) {
          line.push(byte);
          continue;
        }
        (fd === 1 ? out : err)(UTF8ArrayToString(new Uint8Array(line), 0));
        line.length = 0;
      }
      return length;
    });
    return 0;
  },

  fd_sync__deps: ['$PageFiles'],
  fd_sync: function (fd) {
    const file = PageFiles.open[fd];
    if (!file) return PageFiles.EBADF;
    PageFiles.commit(file);
    return 0;
  },

  fd_close__deps: ['$PageFiles'],
  fd_close: function (fd) {
    const file = PageFiles.open[fd];
    if (!file) return PageFiles.EBADF;
    PageFiles.commit(file);
    delete PageFiles.open[fd];
    return 0;
  },

  __syscall_rename__deps: ['$PageFiles'],
  __syscall_rename: function (from, to) {
    const oldName = PageFiles.nameOf(from);
    const newName = PageFiles.nameOf(to);
    if (!Module.files.has(oldName)) return -PageFiles.ENOENT;
    const bytes = Module.files.get(oldName);
    Module.files.delete(oldName);
    Module.files.set(newName, bytes);
    return 0;
  },

  __syscall_unlink__deps: ['$PageFiles'],
  __syscall_unlink: function (path) {
    return Module.files.delete(PageFiles.nameOf(path)) ? 0 : -PageFiles.ENOENT;
  },

  // The kind of the file and its size; the rest of the record is left at zero.
  __syscall_lstat64__deps: ['$PageFiles'],
  __syscall_lstat64: function (path, buf) {
    const name = PageFiles.nameOf(path);
    if (name !== '.' && !Module.files.has(name)) return -PageFiles.ENOENT;
    HEAPU8.fill(0, buf, buf + 88);
    HEAP32[(buf + 12) >> 2] = name === '.' ? PageFiles.S_IFDIR | 0x1ed : PageFiles.S_IFREG | 0x1a4;  // rwxr-xr-x, rw-r--r--
    HEAP32[(buf + 40) >> 2] = name === '.' ? 0 : Module.files.get(name).length;
    return 0;
  },
});

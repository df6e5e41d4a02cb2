#pragma once

#include <sqlite3.h>

#include <array>

namespace Engine {

// SQLite's own file layer, made the default for as long as it lives, with a disk that can fill up:
// while full, every write fails as a full disk's does and no shared memory can be mapped (a
// journal's index cannot be made either). The store under test runs its real code over it. Files
// opened through it stay usable after it is gone, writing as usual.
class FailingVfs {
 public:
  FailingVfs() {
    Layer& layer = TheLayer();
    layer.base = sqlite3_vfs_find(nullptr);
    layer.vfs = *layer.base;
    layer.vfs.zName = "brightmarch-test-failing";
    layer.vfs.xOpen = &FailingVfs::Open;
    sqlite3_vfs_register(&layer.vfs, 1);
  }
  ~FailingVfs() {
    Layer& layer = TheLayer();
    layer.full = false;
    sqlite3_vfs_unregister(&layer.vfs);
    sqlite3_vfs_register(layer.base, 1);
  }
  FailingVfs(const FailingVfs&) = delete;
  FailingVfs& operator=(const FailingVfs&) = delete;

  void SetFull(bool full) { TheLayer().full = full; }

 private:
  // A file's methods as the base layer chose them (locking differs by file), and their copy here.
  struct Methods {
    const sqlite3_io_methods* base = nullptr;
    sqlite3_io_methods wrapped{};
  };
  struct Layer {
    sqlite3_vfs* base = nullptr;
    sqlite3_vfs vfs{};
    std::array<Methods, 4> methods{};
    bool full = false;
  };

  static Layer& TheLayer() {
    static Layer layer;
    return layer;
  }

  // The base layer opens the file; only its write and its shared-memory mapping are put in front of.
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    Layer& layer = TheLayer();
    const int rc = layer.base->xOpen(layer.base, name, file, flags, outFlags);
    if (rc != SQLITE_OK || file->pMethods == nullptr) return rc;
    for (Methods& methods : layer.methods) {
      if (methods.base == nullptr) {
        methods.base = file->pMethods;
        methods.wrapped = *file->pMethods;
        methods.wrapped.xWrite = &FailingVfs::Write;
        methods.wrapped.xShmMap = &FailingVfs::ShmMap;
      }
      if (methods.base == file->pMethods) {
        file->pMethods = &methods.wrapped;
        return rc;
      }
    }
    return rc;  // more kinds of file than foreseen: this one writes as usual
  }

  static const sqlite3_io_methods& Base(sqlite3_file* file) {
    for (const Methods& methods : TheLayer().methods)
      if (&methods.wrapped == file->pMethods) return *methods.base;
    return *file->pMethods;
  }

  static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    return TheLayer().full ? SQLITE_FULL : Base(file).xWrite(file, data, amount, offset);
  }

  static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return TheLayer().full ? SQLITE_IOERR_SHMSIZE : Base(file).xShmMap(file, region, size, extend, out);
  }
};

}  // namespace Engine

// CExtArchiveIStream: directions, argument checks, CopyTo in 4096-byte runs,
// Stat with and without a file, and data in line with the archive's own.

#include "uilib/grid/CExtArchiveIStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Records the size of every write that reaches it.
class RecordingStream : public CExtArchiveIStream {
 public:
  using CExtArchiveIStream::CExtArchiveIStream;
  STDMETHOD(Write)(const void* pv, ULONG cb, ULONG* pcbWritten) override {
    writes.push_back(cb);
    return CExtArchiveIStream::Write(pv, cb, pcbWritten);
  }
  std::vector<ULONG> writes;
};

std::vector<BYTE> Contents(CMemFile& file) {
  std::vector<BYTE> bytes((size_t)file.GetLength());
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), (UINT)bytes.size());
  file.SeekToBegin();
  return bytes;
}

}  // namespace

TEST(CExtArchiveIStream, DirectionsAndArguments) {
  CMemFile file;
  CArchive store(&file, CArchive::store);
  CExtArchiveIStream storing(&store);
  BYTE buffer[4] = {1, 2, 3, 4};
  ULONG n = 77;
  EXPECT_EQ(S_FALSE, storing.Read(buffer, 4, &n));
  EXPECT_EQ(77u, n);
  EXPECT_EQ(S_OK, storing.Write(buffer, 0, &n));
  EXPECT_EQ(0u, n);
  EXPECT_EQ(E_INVALIDARG, storing.Write(NULL, 4, &n));
  EXPECT_EQ(S_OK, storing.Write(buffer, 4, &n));
  EXPECT_EQ(4u, n);
  store << (BYTE)9;
  store.Close();
  file.SeekToBegin();

  CArchive load(&file, CArchive::load);
  CExtArchiveIStream loading(&load);
  n = 77;
  EXPECT_EQ(S_FALSE, loading.Write(buffer, 4, &n));
  EXPECT_EQ(77u, n);
  EXPECT_EQ(S_OK, loading.Read(buffer, 0, &n));
  EXPECT_EQ(0u, n);
  EXPECT_EQ(E_INVALIDARG, loading.Read(NULL, 4, &n));
  BYTE in[3] = {};
  EXPECT_EQ(S_OK, loading.Read(in, 3, &n));
  EXPECT_EQ(3u, n);
  EXPECT_EQ(3, in[2]);
  // The stream and the archive share one position.
  BYTE fourth = 0, ninth = 0;
  load >> fourth;
  EXPECT_EQ(4, fourth);
  EXPECT_EQ(S_OK, loading.Read(&ninth, 1, &n));
  EXPECT_EQ(9, ninth);
  // At the end a read answers S_OK with nothing read.
  EXPECT_EQ(S_OK, loading.Read(in, 3, &n));
  EXPECT_EQ(0u, n);

  CExtArchiveIStream none;
  EXPECT_EQ(S_FALSE, none.Read(buffer, 1, &n));
  EXPECT_EQ(S_FALSE, none.Write(buffer, 1, &n));
  EXPECT_EQ(STG_E_ACCESSDENIED, none.Commit(0));
  EXPECT_EQ(E_NOTIMPL, none.Revert());
  IStream* clone = NULL;
  EXPECT_EQ(E_NOTIMPL, none.Clone(&clone));
}

TEST(CExtArchiveIStream, CopyToRunsIn4096ByteReads) {
  CMemFile source;
  std::vector<BYTE> data(10000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = (BYTE)(i * 7);
  source.Write(data.data(), (UINT)data.size());
  source.SeekToBegin();
  CMemFile target;
  CArchive load(&source, CArchive::load);
  CArchive store(&target, CArchive::store);
  CExtArchiveIStream from(&load);
  RecordingStream* to = new RecordingStream(&store);
  ULARGE_INTEGER count, read, written;
  count.QuadPart = 5000;
  EXPECT_EQ(E_POINTER, from.CopyTo(NULL, count, &read, &written));
  EXPECT_EQ(S_OK, from.CopyTo(to, count, &read, &written));
  EXPECT_EQ(5000u, read.QuadPart);
  EXPECT_EQ(5000u, written.QuadPart);
  EXPECT_EQ((std::vector<ULONG>{4096, 904}), to->writes);
  // The source stands after byte 5000.
  BYTE next = 0;
  load >> next;
  EXPECT_EQ(data[5000], next);
  store.Close();
  std::vector<BYTE> copied = Contents(target);
  EXPECT_EQ(std::vector<BYTE>(data.begin(), data.begin() + 5000), copied);
  EXPECT_EQ(0u, to->Release());
}

TEST(CExtArchiveIStream, StatSeekAndReferences) {
  CMemFile file;
  CArchive* pStore = new CArchive(&file, CArchive::store);
  *pStore << (DWORD)0x11223344 << (DWORD)0x55667788;
  // Owning the archive: the last release flushes, closes and deletes it.
  CExtArchiveIStream* pStream = new CExtArchiveIStream(pStore, true);
  IStream* pAlias = NULL;
  ASSERT_EQ(S_OK, pStream->QueryInterface(IID_ISequentialStream, (void**)&pAlias));
  EXPECT_EQ(S_OK, pStream->Commit(0));
  STATSTG stat;
  std::memset(&stat, 0xCC, sizeof(stat));
  EXPECT_EQ(E_INVALIDARG, pStream->Stat(NULL, 0));
  ASSERT_EQ(S_OK, pStream->Stat(&stat, STATFLAG_NONAME));
  EXPECT_EQ((DWORD)STGTY_STREAM, stat.type);
  EXPECT_EQ(1u, stat.grfMode);
  EXPECT_EQ(0u, stat.cbSize.QuadPart);  // Commit flushes the file, not the archive's buffer
  EXPECT_EQ(0u, stat.mtime.dwLowDateTime | stat.mtime.dwHighDateTime);
  // Seeking from the end lands on the file's end, the buffer written first.
  LARGE_INTEGER move;
  move.QuadPart = -4;
  ULARGE_INTEGER pos;
  ASSERT_EQ(S_OK, pStream->Seek(move, STREAM_SEEK_END, &pos));
  EXPECT_EQ(4u, pos.QuadPart);
  ASSERT_EQ(S_OK, pStream->Stat(&stat, STATFLAG_NONAME));
  EXPECT_EQ(8u, stat.cbSize.QuadPart);
  // A memory file cannot lock ranges.
  ULARGE_INTEGER offset, length;
  offset.QuadPart = 0;
  length.QuadPart = 4;
  EXPECT_EQ(STG_E_INVALIDFUNCTION, pStream->LockRegion(offset, length, LOCK_WRITE));
  EXPECT_EQ(1u, pAlias->Release());
  EXPECT_EQ(0u, pStream->Release());
  EXPECT_EQ(8u, file.GetLength());

  // Without a file under the archive (it was closed) Stat still answers.
  CMemFile other;
  CArchive closed(&other, CArchive::load);
  closed.Close();
  CExtArchiveIStream stream(&closed);
  std::memset(&stat, 0xCC, sizeof(stat));
  ASSERT_EQ(S_OK, stream.Stat(&stat, 0));
  EXPECT_EQ(0u, stat.cbSize.QuadPart);
  EXPECT_EQ(1u, stat.grfMode);
  EXPECT_EQ((DWORD)STGTY_STREAM, stat.type);
  EXPECT_EQ(S_FALSE, stream.Seek(move, STREAM_SEEK_SET, &pos));
  EXPECT_EQ(STG_E_INVALIDFUNCTION, stream.LockRegion(offset, length, LOCK_WRITE));
}

TEST(CExtArchiveIStream, FileStatusReachesStat) {
  char dir[MAX_PATH], path[MAX_PATH];
  ASSERT_NE(0u, GetTempPathA(MAX_PATH, dir));
  ASSERT_NE(0u, GetTempFileNameA(dir, "ais", 0, path));
  {
    CFile file(path, CFile::modeCreate | CFile::modeReadWrite);
    CArchive ar(&file, CArchive::store);
    ar << (DWORD)1 << (DWORD)2 << (DWORD)3;
    ar.Flush();
    CExtArchiveIStream stream(&ar);
    STATSTG stat;
    ASSERT_EQ(S_OK, stream.Stat(&stat, 0));
    EXPECT_EQ(12u, stat.cbSize.QuadPart);
    EXPECT_NE(0u, stat.mtime.dwHighDateTime);
    ULARGE_INTEGER offset, length;
    offset.QuadPart = 0;
    length.QuadPart = 4;
    EXPECT_EQ(S_OK, stream.LockRegion(offset, length, LOCK_WRITE));
    EXPECT_EQ(S_OK, stream.UnlockRegion(offset, length, LOCK_WRITE));
    ar.Close();
  }
  DeleteFileA(path);
}

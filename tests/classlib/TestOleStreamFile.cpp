// COleStreamFile: an archive over a memory stream, the stream shared with
// OLE serialization, and the file's view of the stream (length, seeking,
// status, attach and detach).

#include "classlib/CArchive.h"
#include "classlib/COleStreamFile.h"

#include <gtest/gtest.h>

TEST(COleStreamFile, ArchiveRoundTripOverAMemoryStream) {
  COleStreamFile file;
  ASSERT_TRUE(file.CreateMemoryStream());
  ASSERT_NE(nullptr, file.GetStream());
  {
    CArchive ar(&file, CArchive::store);
    ar << (DWORD)0xA1B2C3D4 << CString("text");
  }
  EXPECT_EQ(9u, file.GetLength());
  EXPECT_EQ(9u, file.GetPosition());
  // The stream itself is where the archive wrote.
  LARGE_INTEGER zero = {};
  ULARGE_INTEGER pos;
  ASSERT_EQ(S_OK, file.GetStream()->Seek(zero, STREAM_SEEK_CUR, &pos));
  EXPECT_EQ(9u, pos.QuadPart);
  file.SeekToBegin();
  BYTE first = 0;
  EXPECT_EQ(1u, file.Read(&first, 1));
  EXPECT_EQ(0xD4, first);
  file.SeekToBegin();
  {
    CArchive ar(&file, CArchive::load);
    DWORD dw = 0;
    CString text;
    ar >> dw >> text;
    EXPECT_EQ(0xA1B2C3D4u, dw);
    EXPECT_STREQ("text", text);
  }
  CFileStatus status;
  ASSERT_TRUE(file.GetStatus(status));
  EXPECT_EQ(9u, status.m_size);
  file.SetLength(4);
  EXPECT_EQ(4u, file.GetLength());

  // Detach hands the reference over; the file then has no stream.
  IStream* pStream = file.Detach();
  ASSERT_NE(nullptr, pStream);
  EXPECT_FALSE(file.GetStatus(status));
  EXPECT_THROW(
      {
        try {
          file.GetLength();
        } catch (CFileException* e) {
          e->Delete();
          throw 1;
        }
      },
      int);
  COleStreamFile other(pStream);  // adds its own reference
  EXPECT_EQ(4u, other.GetLength());
  EXPECT_EQ(1u, pStream->Release());
  other.Close();
  EXPECT_EQ(nullptr, other.GetStream());
}

// Run-time classes (type tests, lookup by name, creation) and exceptions
// raised and caught through the TRY/CATCH macros.

#include "classlib/CException.h"
#include "classlib/CObject.h"

#include <gtest/gtest.h>

#include <string>

class CRtcBase : public CObject {
  DECLARE_DYNAMIC(CRtcBase)
};
IMPLEMENT_DYNAMIC(CRtcBase, CObject)

class CRtcCreatable : public CRtcBase {
  DECLARE_DYNCREATE(CRtcCreatable)
 public:
  int m_value = 42;
};
IMPLEMENT_DYNCREATE(CRtcCreatable, CRtcBase)

// Its construction runs out of memory.
class CRtcStarved : public CObject {
  DECLARE_DYNCREATE(CRtcStarved)
 public:
  CRtcStarved() { AfxThrowMemoryException(); }
};
IMPLEMENT_DYNCREATE(CRtcStarved, CObject)

// Counts its deletions, to see who deletes a caught exception.
class CCountedException : public CException {
 public:
  static int s_deleted;
  ~CCountedException() override { ++s_deleted; }
};
int CCountedException::s_deleted = 0;

namespace {

TEST(CRuntimeClass, TypeTestsLookupAndCreation) {
  CRtcCreatable creatable;
  EXPECT_TRUE(creatable.IsKindOf(RUNTIME_CLASS(CRtcCreatable)));
  EXPECT_TRUE(creatable.IsKindOf(RUNTIME_CLASS(CRtcBase)));
  EXPECT_TRUE(creatable.IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(creatable.IsKindOf(RUNTIME_CLASS(CException)));
  EXPECT_EQ(RUNTIME_CLASS(CRtcCreatable), creatable.GetRuntimeClass());
  EXPECT_STREQ("CRtcCreatable", creatable.GetRuntimeClass()->m_lpszClassName);
  EXPECT_EQ((int)sizeof(CRtcCreatable), RUNTIME_CLASS(CRtcCreatable)->m_nObjectSize);
  EXPECT_EQ(RUNTIME_CLASS(CRtcBase), RUNTIME_CLASS(CRtcCreatable)->m_pBaseClass);
  EXPECT_FALSE(creatable.IsSerializable());

  // Every described class is registered, the layer's own ones included.
  EXPECT_EQ(RUNTIME_CLASS(CRtcBase), CRuntimeClass::FromName("CRtcBase"));
  EXPECT_EQ(RUNTIME_CLASS(CFileException), CRuntimeClass::FromName("CFileException"));
  EXPECT_EQ(RUNTIME_CLASS(CObject), CRuntimeClass::FromName("CObject"));
  EXPECT_EQ(nullptr, CRuntimeClass::FromName("CNoSuchClass"));
  EXPECT_EQ(nullptr, CRuntimeClass::FromName(NULL));

  CObject* created = CRuntimeClass::CreateObject("CRtcCreatable");
  ASSERT_NE(nullptr, created);
  EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CRtcCreatable)));
  EXPECT_EQ(42, static_cast<CRtcCreatable*>(created)->m_value);
  delete created;

  EXPECT_EQ(nullptr, RUNTIME_CLASS(CRtcBase)->CreateObject());  // not creatable
  EXPECT_EQ(nullptr, RUNTIME_CLASS(CRtcStarved)->CreateObject());  // out of memory
  EXPECT_EQ(nullptr, CRuntimeClass::CreateObject("CNoSuchClass"));
}

TEST(Exceptions, MacrosCatchByClassAndDeleteAtTheEnd) {
  // A derived exception is caught by the first matching clause.
  int clause = 0;
  TRY {
    AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, "f.dat");
  }
  CATCH(CArchiveException, e) {
    clause = 1;
  }
  AND_CATCH(CFileException, e) {
    clause = 2;
    EXPECT_EQ(CFileException::diskFull, e->m_cause);
    EXPECT_EQ(ERROR_DISK_FULL, e->m_lOsError);
    EXPECT_EQ("f.dat", e->m_strFileName);
  }
  AND_CATCH(CException, e) {
    clause = 3;
  }
  END_CATCH
  EXPECT_EQ(2, clause);

  // The macros delete what they caught...
  CCountedException::s_deleted = 0;
  TRY {
    THROW(new CCountedException);
  }
  CATCH_ALL(e) {
    EXPECT_EQ(0, CCountedException::s_deleted);
  }
  END_CATCH_ALL
  EXPECT_EQ(1, CCountedException::s_deleted);

  // ...unless THROW_LAST passes the same object on.
  CCountedException::s_deleted = 0;
  CException* outer = NULL;
  CException* inner = NULL;
  try {
    TRY {
      THROW(new CCountedException);
    }
    CATCH(CException, e) {
      inner = e;
      THROW_LAST();
    }
    END_CATCH
  } catch (CException* e) {
    outer = e;
    EXPECT_EQ(0, CCountedException::s_deleted);
    e->Delete();
  }
  EXPECT_EQ(inner, outer);
  EXPECT_EQ(1, CCountedException::s_deleted);

  // A new exception raised in a handler replaces the caught one, which is
  // deleted on the way out.
  CCountedException::s_deleted = 0;
  bool replaced = false;
  try {
    TRY {
      THROW(new CCountedException);
    }
    CATCH_ALL(e) {
      AfxThrowUserException();
    }
    END_CATCH_ALL
  } catch (CUserException* e) {
    replaced = true;
    e->Delete();
  }
  EXPECT_TRUE(replaced);
  EXPECT_EQ(1, CCountedException::s_deleted);
}

TEST(Exceptions, MemoryExceptionIsStaticAndMessagesAreClear) {
  CMemoryException* first = NULL;
  CMemoryException* second = NULL;
  try { AfxThrowMemoryException(); } catch (CMemoryException* e) { first = e; e->Delete(); }
  try { AfxThrowMemoryException(); } catch (CMemoryException* e) { second = e; e->Delete(); }
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, second);  // Delete left the shared object alive

  const struct {
    const char* name;
    CException* e;
    const char* expected;
  } cases[] = {
      {"memory", first, "Out of memory."},
      {"file not found", new CFileException(CFileException::fileNotFound, 2, "C:\\x.txt"), "C:\\x.txt was not found."},
      {"unnamed file", new CFileException(CFileException::accessDenied), "Access to an unnamed file was denied."},
      {"archive end", new CArchiveException(CArchiveException::endOfFile, "a.bin"),
       "An unexpected end of file was reached while reading a.bin."},
      {"bad schema", new CArchiveException(CArchiveException::badSchema, "a.bin"), "a.bin contains an incorrect schema."},
      {"invalid argument", new CInvalidArgException, "An invalid argument was encountered."},
  };
  for (const auto& c : cases) {
    char text[256];
    EXPECT_TRUE(c.e->GetErrorMessage(text, sizeof(text))) << c.name;
    EXPECT_STREQ(c.expected, text) << c.name;
    char tiny[5];
    EXPECT_TRUE(c.e->GetErrorMessage(tiny, sizeof(tiny)));
    EXPECT_EQ(4u, std::strlen(tiny));  // cut, terminated
    c.e->Delete();
  }
  CUserException user;
  char text[16] = "x";
  EXPECT_FALSE(user.GetErrorMessage(text, sizeof(text)));
  EXPECT_STREQ("", text);
}

std::string g_boxText;
UINT g_boxType = 0;
int RecordBox(LPCSTR text, UINT type, UINT) {
  g_boxText = text;
  g_boxType = type;
  return IDOK;
}

TEST(Exceptions, ReportErrorShowsTheMessage) {
  AFX_MESSAGE_BOX_PROC old = AfxSetMessageBoxProc(&RecordBox);
  CFileException file(CFileException::sharingViolation, ERROR_SHARING_VIOLATION, "d.txt");
  EXPECT_EQ(IDOK, file.ReportError(MB_ICONSTOP));
  EXPECT_EQ("A sharing violation occurred while accessing d.txt.", g_boxText);
  EXPECT_EQ((UINT)MB_ICONSTOP, g_boxType);

  CUserException user;
  user.ReportError(MB_OK, 101);  // falls back to the string resource
  EXPECT_EQ("Loaded string", g_boxText);
  user.ReportError();
  EXPECT_EQ("No error message is available.", g_boxText);
  AfxSetMessageBoxProc(old);
}

TEST(Exceptions, OsErrorsMapToCauses) {
  const struct {
    LONG error;
    int cause;
  } cases[] = {
      {ERROR_SUCCESS, CFileException::none},
      {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
      {ERROR_PATH_NOT_FOUND, CFileException::badPath},
      {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
      {ERROR_ACCESS_DENIED, CFileException::accessDenied},
      {ERROR_INVALID_HANDLE, CFileException::invalidFile},
      {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
      {ERROR_CANNOT_MAKE, CFileException::directoryFull},
      {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
      {ERROR_CRC, CFileException::hardIO},
      {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
      {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
      {ERROR_DISK_FULL, CFileException::diskFull},
      {ERROR_HANDLE_EOF, CFileException::endOfFile},
      {ERROR_NOT_ENOUGH_MEMORY, CFileException::genericException},
  };
  for (const auto& c : cases) EXPECT_EQ(c.cause, CFileException::OsErrorToException(c.error)) << c.error;
}

}  // namespace

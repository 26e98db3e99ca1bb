#pragma once
// Hostile node archives for the depth tests: a chain of nodes, each the
// only child of the one before, written the way the nodes write it but to
// any depth (the nodes themselves refuse to store a chain that deep), and
// a worker thread with a small stack to load it on.

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "uilib/customize/CExtCustomizeCmdTreeNode.h"

namespace node_chain {

inline std::vector<BYTE> StoreNode(CExtCustomizeCmdTreeNode& node) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    node.Serialize(ar);
    ar.Close();
  }
  std::vector<BYTE> bytes(size_t(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

// Writes nLevels new nodes of the class in a chain, as the first node's
// Serialize would. A node's archive is its head (fields up to the child
// count), its children (class tag and archive each) and its tail (icon,
// derived fields). The head's end is where a leaf's archive and a one-child
// parent's first differ, in the child count's lowest byte.
inline void WriteChain(CArchive& ar, CRuntimeClass* pClass, int nLevels) {
  auto Make = [pClass] {
    return std::unique_ptr<CExtCustomizeCmdTreeNode>(
        static_cast<CExtCustomizeCmdTreeNode*>(pClass->CreateObject()));
  };
  std::unique_ptr<CExtCustomizeCmdTreeNode> pLeaf = Make(), pParent = Make();
  pParent->InsertChildAt(NULL, Make().release());
  // A node with children is marked a container: every level is one.
  pLeaf->ModifyFlags(CExtCustomizeCmdTreeNode::FLAG_CONTAINER);
  const std::vector<BYTE> leaf = StoreNode(*pLeaf), parent = StoreNode(*pParent);
  size_t nHead = 0;
  while (nHead < leaf.size() && leaf[nHead] == parent[nHead]) ++nHead;
  nHead += 4;
  std::vector<BYTE> head(leaf.begin(), leaf.begin() + nHead);
  const std::vector<BYTE> tail(leaf.begin() + nHead, leaf.end());
  for (int i = 0; i < nLevels; ++i) {
    if (i > 0) ar.WriteClass(pClass);
    head[nHead - 4] = i + 1 < nLevels ? 1 : 0;
    ar.Write(head.data(), UINT(head.size()));
  }
  for (int i = 0; i < nLevels; ++i) ar.Write(tail.data(), UINT(tail.size()));
}

// The archive of such a chain alone.
inline std::vector<BYTE> ChainArchive(CRuntimeClass* pClass, int nLevels) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    WriteChain(ar, pClass, nLevels);
    ar.Close();
  }
  std::vector<BYTE> bytes(size_t(file.GetLength()));
  file.SeekToBegin();
  file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

// The depth of a tree's first-child chain, the node itself being 1.
inline int ChainDepth(const CExtCustomizeCmdTreeNode& node) {
  int nDepth = 1;
  for (const CExtCustomizeCmdTreeNode* p = &node; p->GetChildCount() > 0; p = p->GetChildAt(0))
    ++nDepth;
  return nDepth;
}

// Runs the work on a new thread whose stack reserves only cbStack bytes,
// and waits for it to end. False when the thread could not be made or did
// not end in a generous time.
inline bool RunOnSmallStack(SIZE_T cbStack, const std::function<void()>& work) {
  struct Context {
    const std::function<void()>* pWork;
  } context = {&work};
  auto Entry = [](LPVOID pParam) -> DWORD {
    // Nothing may leave a thread entry: the work reports through its own
    // results.
    try {
      (*static_cast<Context*>(pParam)->pWork)();
    } catch (...) {
      return 1;
    }
    return 0;
  };
  HANDLE hThread = ::CreateThread(NULL, cbStack, Entry, &context, STACK_SIZE_PARAM_IS_A_RESERVATION, NULL);
  if (hThread == NULL) return false;
  const bool bEnded = ::WaitForSingleObject(hThread, 120000) == WAIT_OBJECT_0;
  // A thread that hangs must not outlive the work it refers to.
  if (!bEnded) ::TerminateThread(hThread, 1);
  DWORD dwCode = 1;
  ::GetExitCodeThread(hThread, &dwCode);
  ::CloseHandle(hThread);
  return bEnded && dwCode == 0;
}

}  // namespace node_chain

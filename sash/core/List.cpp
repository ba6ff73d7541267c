#include "sash/core/List.h"

#include "sash/core/Debug.h"

CList::~CList()
{
    RemoveAll();
}

void CList::AddHead(CListNode* pNode)
{
    GUARD(pNode != nullptr);
    pNode->m_pNext = m_pHead;
    m_pHead = pNode;
    if (m_pTail == nullptr)
        m_pTail = pNode;
    ++m_nCount;
}

void CList::AddTail(CListNode* pNode)
{
    GUARD(pNode != nullptr);
    pNode->m_pNext = nullptr;
    if (m_pTail == nullptr)
        m_pHead = pNode;
    else
        m_pTail->m_pNext = pNode;
    m_pTail = pNode;
    ++m_nCount;
}

void CList::InsertBefore(const CListNode* pPos, CListNode* pNode)
{
    GUARD(pNode != nullptr);
    if (pPos == nullptr || (m_pHead != nullptr && *m_pHead == *pPos))
    {
        AddHead(pNode);
        return;
    }
    // The head was ruled out above, so comparing successors is enough, and the walk stops with the
    // predecessor in hand for relinking.
    CListNode* pPrev = m_pHead;
    while (pPrev != nullptr && pPrev->m_pNext != nullptr && *pPrev->m_pNext != *pPos)
        pPrev = pPrev->m_pNext;
    const CListNode* pFound = pPrev != nullptr ? pPrev->m_pNext : nullptr;
    if (!CHECKED(pFound != nullptr))
    {
        delete pNode;   // the list took the node; it has nowhere to go
        return;
    }
    pNode->m_pNext = pPrev->m_pNext;
    pPrev->m_pNext = pNode;
    ++m_nCount;
}

void CList::InsertAfter(const CListNode* pPos, CListNode* pNode)
{
    GUARD(pNode != nullptr);
    if (pPos == nullptr)
    {
        AddHead(pNode);
        return;
    }
    ASSERT((m_pTail != nullptr) && (*m_pTail == *pPos));
    if (m_pTail == nullptr || *m_pTail != *pPos)
    {
        delete pNode;   // as in InsertBefore
        return;
    }
    AddTail(pNode);
}

void CList::Remove(const CListNode& rNode)
{
    CListNode* pPrev = nullptr;
    CListNode* pCur = m_pHead;
    while (pCur != nullptr && *pCur != rNode)
    {
        pPrev = pCur;
        pCur = pCur->m_pNext;
    }
    GUARD(pCur != nullptr);
    if (pPrev == nullptr)
        m_pHead = pCur->m_pNext;
    else
        pPrev->m_pNext = pCur->m_pNext;
    if (m_pTail == pCur)
        m_pTail = pPrev;
    --m_nCount;
    delete pCur;
}

void CList::RemoveAll()
{
    while (m_pHead != nullptr)
    {
        CListNode* pNext = m_pHead->m_pNext;
        delete m_pHead;
        m_pHead = pNext;
    }
    m_pTail = nullptr;
    m_nCount = 0;
}

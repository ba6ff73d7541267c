// CList: a singly-linked list of nodes. The list owns its nodes and deletes
// them when they are removed or when it is destroyed. It takes every node
// handed to it: one refused by a failed check is deleted at once.
#pragma once

class CListNode
{
public:
    CListNode() : m_pNext(nullptr) {}
    CListNode(const CListNode&) = delete;
    CListNode& operator=(const CListNode&) = delete;
    virtual ~CListNode() = default;

    virtual bool operator==(const CListNode& rOther) const { return this == &rOther; }
    virtual bool operator!=(const CListNode& rOther) const { return !(*this == rOther); }

    CListNode* Next() const { return m_pNext; }

private:
    friend class CList;
    CListNode* m_pNext;   // the following node, or null at the tail
};

class CList
{
public:
    CList() : m_pHead(nullptr), m_pTail(nullptr), m_nCount(0) {}
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    virtual ~CList();

    void AddHead(CListNode* pNode);
    void AddTail(CListNode* pNode);
    // With no position, or the head as position, adds at the head; otherwise
    // links the node in front of the first node equal to pPos.
    // REQUIRES: pPos is null or equal to a node of the list
    void InsertBefore(const CListNode* pPos, CListNode* pNode);
    // With no position adds at the head; with the tail as position at the tail.
    // REQUIRES: pPos is null or equal to the tail
    void InsertAfter(const CListNode* pPos, CListNode* pNode);
    // Unlinks and deletes the first node equal to rNode.
    // REQUIRES: the list holds a node equal to rNode
    void Remove(const CListNode& rNode);
    void RemoveAll();

    int Count() const { return m_nCount; }
    CListNode* Head() const { return m_pHead; }
    CListNode* Tail() const { return m_pTail; }

private:
    CListNode* m_pHead;   // first node, or null
    CListNode* m_pTail;   // last node, or null
    int m_nCount;         // nodes in the list
};

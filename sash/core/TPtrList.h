// TPtrList: a CList holding one pointer per node. The list owns its nodes,
// not the pointed-to objects. Nodes are equal when their pointers are.
#pragma once

#include "sash/core/List.h"

template <class T>
class TPtrList : public CList
{
public:
    class Node : public CListNode
    {
    public:
        explicit Node(T* p) : m_p(p) {}
        bool operator==(const CListNode& rOther) const override { return m_p == static_cast<const Node&>(rOther).m_p; }
        T* Ptr() const { return m_p; }
        Node* Next() const { return static_cast<Node*>(CListNode::Next()); }

    private:
        T* m_p;   // not owned
    };

    // Puts a node for p at the head.
    void Add(T* p) { AddHead(new Node(p)); }
    // REQUIRES: the list holds p
    void Remove(T* p) { CList::Remove(Node(p)); }
    bool Contains(const T* p) const
    {
        for (Node* pNode = First(); pNode != nullptr; pNode = pNode->Next())
            if (pNode->Ptr() == p)
                return true;
        return false;
    }

    Node* First() const { return static_cast<Node*>(Head()); }
};

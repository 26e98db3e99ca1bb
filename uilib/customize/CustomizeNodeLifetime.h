#pragma once
// What the customize subsystem does when a command node goes: the buttons
// of the registered bars that still show the node let go of it.

class CExtCustomizeCmdTreeNode;

namespace customize_nodes {

// Called by the node's destructor. A button keeps plain pointers to the
// nodes it shows; a program that removes a node before the button would
// otherwise leave the button to paint from freed memory.
void ForgetNodeInBars(const CExtCustomizeCmdTreeNode* pNode);

}  // namespace customize_nodes

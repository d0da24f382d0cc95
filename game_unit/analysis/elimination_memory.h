// A memory of silent set eliminations. The result of eliminateSubsets depends on the set
// size and the nine option sets alone, and the trial search meets the same areas over and
// over, from one trial to the next and from one search to the next.
#pragma once

// Exactly what eliminateSubsets(n) does to areaBuf and returns, answered from memory when
// the same size and options were met before.
bool rememberedEliminateSubsets(unsigned n);
// Empties the memory; later answers are worked out again (the same answers).
void forgetEliminations();

#include "game/hints/hint_answer_demo.h"

void SetAnswer(const HintTileKit& kit, engine::GameObject& hintObj, engine::Sequence& answerAnim) {}

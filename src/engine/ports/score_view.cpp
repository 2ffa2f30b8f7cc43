#include "engine/ports/score_view.h"

#include "core/messages.h"

void TScoreView::showMessageBox(const std::string& caption, const std::string& text) { fnShowInfoMsg(text); }

namespace {
TScoreView defaultView;
TScoreView* current = nullptr;
}  // namespace

void fnSetScoreView(TScoreView* view) { current = view; }
TScoreView& fnScoreView() { return current ? *current : defaultView; }

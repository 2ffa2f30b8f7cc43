/*
 * Routes score output to the installed view, or to a headless one.
 */
#include "engine/ports/score_view.h"

#include "core/messages.h"

// The caption is dropped; only the text reaches the message service.
void THeadlessScoreView::showMessageBox(const std::string&, const std::string& text) { fnShowInfoMsg(text); }

namespace {
THeadlessScoreView defaultView;
TScoreView* current = nullptr;
}  // namespace

void fnSetScoreView(TScoreView* view) { current = view; }
TScoreView& fnScoreView() { return current ? *current : defaultView; }

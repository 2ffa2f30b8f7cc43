#include "layout/layout_script.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

#include "core/cfg_register.h"
#include "engine/board/main_game.h"
#include "engine/rules/rule_params.h"
#include "layout/design_fit.h"
#include "layout/layout_frame.h"
#include "layout/layout_screen.h"
#include "layout/pile_positions.h"

namespace {

// A loop of a layout ends after this many rounds whatever the data hold.
constexpr int kMaxLoopRounds = 2000;

struct TValue {
  long long v = 0;
  bool hidden = false;
};

TValue fnJoin(long long v, const TValue& a, const TValue& b) { return {v, a.hidden || b.hidden}; }

// ---------------------------------------------------------------- lexer

enum class TTok { Num, Ident, Op, End, Eof };

struct TToken {
  TTok kind = TTok::Eof;
  std::string text;
  long long num = 0;
  bool glued = false;  // no blank between it and the token before
  int line = 0;
};

std::vector<TToken> fnLex(const std::string& s) {
  std::vector<TToken> out;
  int line = 1;
  size_t i = 0;
  bool glued = false;
  auto push = [&](TTok kind, std::string text, long long num = 0) {
    out.push_back({kind, std::move(text), num, glued, line});
    glued = true;
  };
  while (i < s.size()) {
    const char c = s[i];
    if (c == '#') {
      while (i < s.size() && s[i] != '\n') ++i;
      continue;
    }
    if (c == '\n' || c == ';') {
      if (!out.empty() && out.back().kind != TTok::End) push(TTok::End, ";");
      if (c == '\n') ++line;
      ++i;
      glued = false;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      glued = false;
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
      long long n = 0;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) n = n * 10 + (s[i++] - '0');
      push(TTok::Num, std::to_string(n), n);
      continue;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t j = i;
      while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
      push(TTok::Ident, s.substr(i, j - i));
      i = j;
      continue;
    }
    static const char* const kTwo[] = {"<=", ">=", "==", "!=", "&&", "||"};
    std::string op(1, c);
    for (const char* two : kTwo)
      if (s.compare(i, 2, two) == 0) op = two;
    push(TTok::Op, op);
    i += op.size();
  }
  push(TTok::End, ";");
  push(TTok::Eof, "");
  return out;
}

// ---------------------------------------------------------------- syntax

struct TExpr;
using TExprPtr = std::shared_ptr<const TExpr>;

struct TPileRef {
  char group = 'T';
  TExprPtr index;
};

struct TExpr {
  enum Kind { Num, Var, Pile, Neg, Not, Bin, Cond, Call } kind = Num;
  long long num = 0;
  std::string name;  // variable, function or operator
  TPileRef pile;
  char coord = 'x';
  std::vector<TExprPtr> args;
};

struct TRange {
  TPileRef first, last;
};

struct TStmt;
using TBlock = std::vector<std::shared_ptr<const TStmt>>;

struct TStmt {
  enum Kind { Let, Set, SetBoth, Copy, Row, Col, Step, Down, Grid, If, While, For, Fit } kind = Let;
  std::string name;
  char coord = 'x';
  TRange range, source;
  std::vector<TExprPtr> e;  // operands in the order of the statement
  TBlock body, other;
};

bool fnIsPileName(const std::string& t) {
  if (t.size() < 2 || std::string("TFRS").find(t[0]) == std::string::npos) return false;
  return std::all_of(t.begin() + 1, t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

class TParser {
 public:
  explicit TParser(std::vector<TToken> toks) : t_(std::move(toks)) {}

  TBlock program() {
    TBlock block = statements();
    if (peek().kind != TTok::Eof) fail("unexpected '" + peek().text + "'");
    return block;
  }

 private:
  std::vector<TToken> t_;
  size_t p_ = 0;

  const TToken& peek(size_t ahead = 0) const { return t_[std::min(p_ + ahead, t_.size() - 1)]; }
  TToken next() { return t_[p_ < t_.size() - 1 ? p_++ : p_]; }
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("line " + std::to_string(peek().line) + ": " + what);
  }
  bool isOp(const char* op, size_t ahead = 0) const { return peek(ahead).kind == TTok::Op && peek(ahead).text == op; }
  bool isWord(const char* w, size_t ahead = 0) const {
    return peek(ahead).kind == TTok::Ident && peek(ahead).text == w;
  }
  void expectOp(const char* op) {
    if (!isOp(op)) fail(std::string("expected '") + op + "', found '" + peek().text + "'");
    next();
  }
  void skipEnds() {
    while (peek().kind == TTok::End) next();
  }

  TBlock statements() {
    TBlock block;
    skipEnds();
    while (peek().kind != TTok::Eof && !isOp("}")) {
      block.push_back(std::make_shared<TStmt>(statement()));
      if (peek().kind != TTok::End && !isOp("}"))
        fail("expected the end of the statement, found '" + peek().text + "'");
      skipEnds();
    }
    return block;
  }

  TBlock braced() {
    expectOp("{");
    TBlock block = statements();
    expectOp("}");
    return block;
  }

  bool atPile() const {
    if (peek().kind != TTok::Ident) return false;
    if (fnIsPileName(peek().text)) return true;
    return peek().text.size() == 1 && std::string("TFRS").find(peek().text[0]) != std::string::npos && isOp("(", 1);
  }

  TPileRef pileRef() {
    if (!atPile()) fail("expected a pile, found '" + peek().text + "'");
    const TToken tok = next();
    TPileRef ref{tok.text[0], nullptr};
    if (tok.text.size() > 1) {
      auto num = std::make_shared<TExpr>();
      num->num = std::stoll(tok.text.substr(1));
      ref.index = num;
    } else {
      expectOp("(");
      ref.index = expr();
      expectOp(")");
    }
    return ref;
  }

  TRange range() {
    TRange r;
    r.first = pileRef();
    r.last = r.first;
    if (isOp("-") && peek(1).kind == TTok::Ident && peek(1).text[0] == r.first.group) {
      next();
      r.last = pileRef();
    }
    return r;
  }

  char coordinate() {
    expectOp(".");
    const TToken c = next();
    if (c.kind != TTok::Ident || (c.text != "x" && c.text != "y" && c.text != "a"))
      fail("expected x, y or a after '.'");
    return c.text[0];
  }

  void pair(TStmt& s) {
    expectOp("(");
    s.e.push_back(expr());
    expectOp(",");
    s.e.push_back(expr());
    expectOp(")");
  }

  TStmt statement() {
    TStmt s;
    if (isWord("if")) return ifStatement();
    if (isWord("while")) {
      next();
      s.kind = TStmt::While;
      s.e.push_back(expr());
      s.body = braced();
      return s;
    }
    if (isWord("for")) {
      next();
      s.kind = TStmt::For;
      s.name = next().text;
      expectOp("=");
      s.e.push_back(expr());
      if (!isWord("to")) fail("expected 'to'");
      next();
      s.e.push_back(expr());
      s.body = braced();
      return s;
    }
    if (isWord("fit")) {
      next();
      s.kind = TStmt::Fit;
      return s;
    }
    if ((isWord("row") || isWord("col")) && peek(1).kind == TTok::Ident) {
      s.kind = next().text == "row" ? TStmt::Row : TStmt::Col;
      s.range = range();
      pair(s);
      s.e.push_back(expr());
      return s;
    }
    if ((isWord("step") || isWord("down")) && peek(1).kind == TTok::Ident) {
      s.kind = next().text == "step" ? TStmt::Step : TStmt::Down;
      s.range = range();
      s.e.push_back(expr());
      return s;
    }
    if (isWord("grid") && peek(1).kind == TTok::Num) {
      next();
      s.kind = TStmt::Grid;
      s.e.push_back(std::make_shared<TExpr>());
      std::const_pointer_cast<TExpr>(s.e[0])->num = next().num;
      s.range = range();
      pair(s);
      pair(s);
      return s;
    }
    if (atPile()) {
      s.range = range();
      if (isOp("=")) {
        next();
        s.kind = TStmt::SetBoth;
        pair(s);
        return s;
      }
      s.coord = coordinate();
      expectOp("=");
      if ((isWord("x") || isWord("y")) && isWord("of", 1)) {
        s.kind = TStmt::Copy;
        s.coord = next().text[0];
        next();
        s.source = range();
        return s;
      }
      s.kind = TStmt::Set;
      s.e.push_back(expr());
      return s;
    }
    if (peek().kind == TTok::Ident && isOp("=", 1)) {
      s.kind = TStmt::Let;
      s.name = next().text;
      next();
      s.e.push_back(expr());
      return s;
    }
    fail("cannot read a statement at '" + peek().text + "'");
  }

  TStmt ifStatement() {
    next();
    TStmt s;
    s.kind = TStmt::If;
    s.e.push_back(expr());
    s.body = braced();
    if (peek().kind == TTok::End && isWord("else", 1)) next();
    if (isWord("else")) {
      next();
      if (isWord("if")) s.other.push_back(std::make_shared<TStmt>(ifStatement()));
      else s.other = braced();
    }
    return s;
  }

  static TExprPtr make(TExpr::Kind kind, std::string name, std::vector<TExprPtr> args) {
    auto e = std::make_shared<TExpr>();
    e->kind = kind;
    e->name = std::move(name);
    e->args = std::move(args);
    return e;
  }

  TExprPtr expr() {
    TExprPtr c = orExpr();
    if (!isOp("?")) return c;
    next();
    TExprPtr a = expr();
    expectOp(":");
    TExprPtr b = expr();
    return make(TExpr::Cond, "?", {c, a, b});
  }

  TExprPtr orExpr() {
    TExprPtr a = andExpr();
    while (isOp("||")) {
      const std::string op = next().text;
      a = make(TExpr::Bin, op, {a, andExpr()});
    }
    return a;
  }

  TExprPtr andExpr() {
    TExprPtr a = compare();
    while (isOp("&&")) {
      const std::string op = next().text;
      a = make(TExpr::Bin, op, {a, compare()});
    }
    return a;
  }

  TExprPtr compare() {
    TExprPtr a = sum();
    for (const char* op : {"<", "<=", ">", ">=", "==", "!="})
      if (isOp(op)) {
        next();
        return make(TExpr::Bin, op, {a, sum()});
      }
    return a;
  }

  TExprPtr sum() {
    TExprPtr a = product();
    while (isOp("+") || isOp("-")) {
      const std::string op = next().text;
      a = make(TExpr::Bin, op, {a, product()});
    }
    return a;
  }

  TExprPtr product() {
    TExprPtr a = unary();
    while (isOp("*") || isOp("/") || isOp("%")) {
      const std::string op = next().text;
      a = make(TExpr::Bin, op, {a, unary()});
    }
    return a;
  }

  TExprPtr unary() {
    if (isOp("-")) {
      next();
      return make(TExpr::Neg, "-", {unary()});
    }
    if (isOp("!")) {
      next();
      return make(TExpr::Not, "!", {unary()});
    }
    return primary();
  }

  TExprPtr primary() {
    if (peek().kind == TTok::Num) {
      auto num = std::make_shared<TExpr>();
      num->num = next().num;
      // 4CH, 2h(CW), 3(CW + 10)
      if (peek().glued && (peek().kind == TTok::Ident || isOp("("))) return make(TExpr::Bin, "*", {num, primary()});
      return num;
    }
    if (isOp("(")) {
      next();
      TExprPtr e = expr();
      expectOp(")");
      return e;
    }
    if (atPile()) {
      auto e = std::make_shared<TExpr>();
      e->kind = TExpr::Pile;
      e->pile = pileRef();
      e->coord = coordinate();
      return e;
    }
    if (peek().kind != TTok::Ident) fail("expected a value, found '" + peek().text + "'");
    const std::string name = next().text;
    if (!isOp("(")) return make(TExpr::Var, name, {});
    next();
    std::vector<TExprPtr> args;
    if (!isOp(")")) {
      args.push_back(expr());
      while (isOp(",")) {
        next();
        args.push_back(expr());
      }
    }
    expectOp(")");
    return make(TExpr::Call, name, args);
  }
};

}  // namespace

class TLayoutProgram {
 public:
  TBlock body;
};

namespace {

// ---------------------------------------------------------------- running

class TRunner {
 public:
  explicit TRunner(const TLayoutFrame& f) : f_(f) {}

  void run(const TBlock& block) {
    for (const auto& s : block) statement(*s);
  }

 private:
  const TLayoutFrame& f_;
  std::map<std::string, TValue> locals_;

  static TPlacedGroup group(char g) {
    switch (g) {
      case 'F': return TPlacedGroup::Foundation;
      case 'R': return TPlacedGroup::Reserve;
      case 'S': return TPlacedGroup::Stock;
      default: return TPlacedGroup::Tableau;
    }
  }
  static int first(char g) { return g == 'S' ? 0 : 1; }
  static int last(char g) {
    switch (g) {
      case 'F': return kMaxFoundations;
      case 'R': return kMaxReserves;
      case 'S': return 2;
      default: return kMaxTableauPiles;
    }
  }
  static bool exists(char g, long long i) { return i >= first(g) && i <= last(g); }
  static int slot(char g, long long i) { return static_cast<int>(g == 'S' ? i : i - 1); }

  TValue read(char g, long long i, char coord) const {
    if (!exists(g, i)) return {kHiddenPosition, true};
    TPilePosition p = fnPilePosition(group(g), slot(g, i));
    if (coord == 'a') return {p.angle, false};
    const int v = coord == 'x' ? p.x : p.y;
    return {v, !fnIsShownPosition(v)};
  }

  static void write(char g, long long i, char coord, const TValue& value) {
    if (!exists(g, i)) return;
    TPilePosition p = fnPilePosition(group(g), slot(g, i));
    const auto v = static_cast<int16_t>(value.hidden ? kHiddenPosition : value.v);
    (coord == 'x' ? p.x : coord == 'y' ? p.y : p.angle) = v;
  }

  long long index(const TPileRef& ref) { return eval(*ref.index).v; }

  TValue builtin(const std::string& n) const {
    static const std::map<std::string, int TLayoutFrame::*> kFrame = {
        {"CW", &TLayoutFrame::CW},         {"CH", &TLayoutFrame::CH},
        {"AW", &TLayoutFrame::AW},         {"AH", &TLayoutFrame::AH},
        {"TO", &TLayoutFrame::TO},         {"LO", &TLayoutFrame::LO},
        {"LM", &TLayoutFrame::LeftMargin}, {"LCX", &TLayoutFrame::LeftColumnX},
        {"MinTop", &TLayoutFrame::MinTop}, {"RowY1", &TLayoutFrame::RowY1},
        {"RowY2", &TLayoutFrame::RowY2},   {"RowY3", &TLayoutFrame::RowY3},
        {"RowY4", &TLayoutFrame::RowY4},   {"RowYBottom", &TLayoutFrame::RowYBottom},
        {"SH", &TLayoutFrame::SH},         {"SW", &TLayoutFrame::SW},
        {"FH", &TLayoutFrame::FH},         {"AreaBottom", &TLayoutFrame::AreaBottom},
    };
    if (auto it = kFrame.find(n); it != kFrame.end()) return {f_.*(it->second), false};
    if (n == "n") return {f_.tableau.count, false};
    if (n == "nf") return {f_.foundation.count, false};
    if (n == "nr") return {f_.reserve.count, false};
    if (n == "StockCount") return {f_.stock.count, false};
    if (n == "WasteCount") return {f_.waste.count, false};
    if (n == "SpreadGap") return {MainGame.m_SpreadGap, false};
    if (n == "HorzStepFaceUp") return {MainGame.m_HorzStepFaceUp, false};
    if (n == "HorzSpreadStep") return {MainGame.m_HorzSpreadStep, false};
    if (n == "RowGapY") return {MainGame.m_RowGapY, false};
    if (n == "VertStepFaceUp") return {MainGame.m_VertStepFaceUp, false};
    if (n == "GridGapX") return {MainGame.m_GridGapX, false};
    if (n == "GridGapY") return {MainGame.m_GridGapY, false};
    if (n == "NoJitter") return {fnReadCfgField(m_PilesTT) == "N" ? 1 : 0, false};
    const TLayoutScreen& screen = fnLayoutScreen();
    if (n == "ClientWidth") return {screen.clientWidth(), false};
    if (n == "ClientHeight") return {screen.clientHeight(), false};
    if (n == "StatusBarTop") return {screen.statusBarTop(), false};
    throw std::runtime_error("unknown name " + n);
  }

  TValue call(const std::string& n, const std::vector<TExprPtr>& args) {
    std::vector<TValue> a;
    for (const auto& arg : args) a.push_back(eval(*arg));
    auto need = [&](size_t count) {
      if (a.size() != count) throw std::runtime_error(n + " takes " + std::to_string(count) + " values");
    };
    if (n == "max" || n == "min") {
      need(2);
      return fnJoin(n == "max" ? std::max(a[0].v, a[1].v) : std::min(a[0].v, a[1].v), a[0], a[1]);
    }
    need(1);
    const TValue x = a[0];
    auto same = [&x](long long v) { return TValue{v, x.hidden}; };
    if (n == "h") return same(x.v / 2);
    if (n == "HC") return same(f_.LO + (f_.AW - x.v) / 2);
    if (n == "HC0") return same((f_.AW - x.v) / 2);
    if (n == "VC") return same(f_.TO + (f_.AH - x.v) / 2);
    if (n == "VC0") return same((f_.AH - x.v) / 2);
    if (n == "VCf") return same((f_.AreaBottom + f_.TO - x.v) / 2);
    if (n == "C3") return same(f_.CentredRowY3(static_cast<int>(x.v)));
    if (n == "C4") return same(f_.CentredRowY4(static_cast<int>(x.v)));
    if (n == "P") return {x.v >= 0 && x.v < static_cast<long long>(RuleParams.size()) ? RuleParams[x.v] : 0, false};
    throw std::runtime_error("unknown function " + n);
  }

  TValue eval(const TExpr& e) {
    switch (e.kind) {
      case TExpr::Num: return {e.num, false};
      case TExpr::Var: {
        if (auto it = locals_.find(e.name); it != locals_.end()) return it->second;
        return builtin(e.name);
      }
      case TExpr::Pile: return read(e.pile.group, index(e.pile), e.coord);
      case TExpr::Neg: {
        const TValue a = eval(*e.args[0]);
        return {-a.v, a.hidden};
      }
      case TExpr::Not: return {eval(*e.args[0]).v == 0 ? 1 : 0, false};
      case TExpr::Cond: return eval(*e.args[0]).v != 0 ? eval(*e.args[1]) : eval(*e.args[2]);
      case TExpr::Call: return call(e.name, e.args);
      case TExpr::Bin: break;
    }
    const TValue a = eval(*e.args[0]);
    const TValue b = eval(*e.args[1]);
    const std::string& op = e.name;
    if (op == "+") return fnJoin(a.v + b.v, a, b);
    if (op == "-") return fnJoin(a.v - b.v, a, b);
    if (op == "*") return fnJoin(a.v * b.v, a, b);
    if (op == "/") return fnJoin(b.v == 0 ? 0 : a.v / b.v, a, b);
    if (op == "%") return fnJoin(b.v == 0 ? 0 : a.v % b.v, a, b);
    // Conditions compare the stored numbers, hidden or not.
    long long r = 0;
    if (op == "<") r = a.v < b.v;
    else if (op == "<=") r = a.v <= b.v;
    else if (op == ">") r = a.v > b.v;
    else if (op == ">=") r = a.v >= b.v;
    else if (op == "==") r = a.v == b.v;
    else if (op == "!=") r = a.v != b.v;
    else if (op == "&&") r = a.v != 0 && b.v != 0;
    else if (op == "||") r = a.v != 0 || b.v != 0;
    return {r, false};
  }

  template <typename Each>
  void forRange(const TRange& r, Each each) {
    const long long from = index(r.first);
    const long long to = index(r.last);
    for (long long i = from, k = 0; i <= to; ++i, ++k) each(i, k);
  }

  void statement(const TStmt& s) {
    const char g = s.range.first.group;
    switch (s.kind) {
      case TStmt::Let: locals_[s.name] = eval(*s.e[0]); return;
      case TStmt::Set: forRange(s.range, [&](long long i, long long) { write(g, i, s.coord, eval(*s.e[0])); }); return;
      case TStmt::SetBoth:
        forRange(s.range, [&](long long i, long long) {
          const TValue x = eval(*s.e[0]);
          const TValue y = eval(*s.e[1]);
          write(g, i, 'x', x);
          write(g, i, 'y', y);
        });
        return;
      case TStmt::Copy: {
        const long long from = index(s.source.first);
        forRange(s.range, [&](long long i, long long k) {
          write(g, i, s.coord, read(s.source.first.group, from + k, s.coord));
        });
        return;
      }
      case TStmt::Row:
      case TStmt::Col: {
        const TValue x = eval(*s.e[0]);
        const TValue y = eval(*s.e[1]);
        const TValue d = eval(*s.e[2]);
        const bool across = s.kind == TStmt::Row;
        forRange(s.range, [&](long long i, long long k) {
          write(g, i, 'x', across ? fnJoin(x.v + k * d.v, x, d) : x);
          write(g, i, 'y', across ? y : fnJoin(y.v + k * d.v, y, d));
        });
        return;
      }
      case TStmt::Step:
      case TStmt::Down: {
        const TValue d = eval(*s.e[0]);
        const bool across = s.kind == TStmt::Step;
        forRange(s.range, [&](long long i, long long) {
          const TValue x = read(g, i - 1, 'x');
          const TValue y = read(g, i - 1, 'y');
          write(g, i, 'x', across ? fnJoin(x.v + d.v, x, d) : x);
          write(g, i, 'y', across ? y : fnJoin(y.v + d.v, y, d));
        });
        return;
      }
      case TStmt::Grid: {
        const long long cols = std::max<long long>(eval(*s.e[0]).v, 1);
        const TValue x = eval(*s.e[1]);
        const TValue y = eval(*s.e[2]);
        const TValue dx = eval(*s.e[3]);
        const TValue dy = eval(*s.e[4]);
        forRange(s.range, [&](long long i, long long k) {
          write(g, i, 'x', fnJoin(x.v + (k % cols) * dx.v, x, dx));
          write(g, i, 'y', fnJoin(y.v + (k / cols) * dy.v, y, dy));
        });
        return;
      }
      case TStmt::If: run(eval(*s.e[0]).v != 0 ? s.body : s.other); return;
      case TStmt::While:
        for (int round = 0; round < kMaxLoopRounds && eval(*s.e[0]).v != 0; ++round) run(s.body);
        return;
      case TStmt::For: {
        const long long to = eval(*s.e[1]).v;
        for (long long i = eval(*s.e[0]).v; i <= to; ++i) {
          locals_[s.name] = {i, false};
          run(s.body);
        }
        return;
      }
      case TStmt::Fit: fnFitLayoutToArea(f_.AW, f_.AreaBottom, f_.TO); return;
    }
  }
};

}  // namespace

TParsedLayout fnParseLayoutScript(const std::string& text) {
  try {
    auto program = std::make_shared<TLayoutProgram>();
    program->body = TParser(fnLex(text)).program();
    return {program, {}};
  } catch (const std::exception& error) {
    return {nullptr, error.what()};
  }
}

std::string fnRunLayoutScript(const TLayoutProgram& program, const TLayoutFrame& frame) {
  try {
    TRunner(frame).run(program.body);
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

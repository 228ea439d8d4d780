// The database name of a TPgDataSet as libpq reads it (a connection string
// or a postgresql:// URI), and as a form file keeps it: a password written
// into the name is left out, so that it stays in memory only. The name is
// kept in the form the user wrote it where that can be done exactly, and
// rewritten as a connection string of its options where it cannot.
#include <algorithm>
#include <cctype>

#include "vcl/pgdb/detail/pg_impl.h"

namespace vcl::pg {

namespace {

bool IsSpace(char C) {
  return std::isspace(static_cast<unsigned char>(C)) != 0;
}

// The end of a connection string's value starting at Pos: a quoted one
// ends after its closing quote, any other at a blank; a backslash takes
// the character after it either way.
std::size_t ValueEnd(const std::string& S, std::size_t Pos) {
  const bool Quoted = Pos < S.size() && S[Pos] == '\'';
  for (std::size_t I = Pos + (Quoted ? 1 : 0); I < S.size(); ++I) {
    if (S[I] == '\\')
      ++I;
    else if (Quoted ? S[I] == '\'' : IsSpace(S[I]))
      return Quoted ? I + 1 : I;
  }
  return S.size();
}

// "host=h password='x y' dbname=d" less its password pairs.
std::string KeywordsWithoutPassword(const std::string& S) {
  std::string Result;
  std::size_t I = 0;
  while (I < S.size()) {
    const std::size_t Start = I;
    while (I < S.size() && IsSpace(S[I]))
      ++I;
    const std::size_t KeyStart = I;
    while (I < S.size() && S[I] != '=' && !IsSpace(S[I]))
      ++I;
    const std::string Key = S.substr(KeyStart, I - KeyStart);
    while (I < S.size() && (IsSpace(S[I]) || S[I] == '='))
      ++I;
    I = ValueEnd(S, I);
    if (Key != "password")
      Result += S.substr(Start, I - Start);
  }
  const std::size_t First = Result.find_first_not_of(" \t\n\r\f\v");
  return First == std::string::npos ? std::string() : Result.substr(First);
}

// "postgresql://user:secret@host/db?password=x&sslmode=require" less its
// passwords: the one after the user name and those among the parameters.
std::string UriWithoutPassword(const std::string& S, std::size_t SchemeEnd) {
  const std::size_t QueryStart = S.find('?', SchemeEnd);
  std::string Base = S.substr(0, QueryStart);
  const std::size_t AuthorityEnd = std::min(Base.find('/', SchemeEnd), Base.size());
  const std::size_t At = Base.rfind('@', AuthorityEnd);
  if (At != std::string::npos && At >= SchemeEnd)
    if (const std::size_t Colon = Base.find(':', SchemeEnd); Colon < At)
      Base.erase(Colon, At - Colon);
  if (QueryStart == std::string::npos)
    return Base;
  std::string Query;
  std::size_t I = QueryStart + 1;
  while (I <= S.size()) {
    const std::size_t End = std::min(S.find('&', I), S.size());
    const std::string Param = S.substr(I, End - I);
    if (Param.rfind("password=", 0) != 0 && Param != "password")
      Query += (Query.empty() ? "" : "&") + Param;
    I = End + 1;
  }
  return Query.empty() ? Base : Base + "?" + Query;
}

// Value in single quotes, as a connection string takes it.
std::string Quoted(const std::string& Value) {
  std::string S = "'";
  for (char C : Value) {
    if (C == '\'' || C == '\\')
      S += '\\';
    S += C;
  }
  return S + "'";
}

bool HasPassword(const std::vector<std::pair<std::string, std::string>>& Options) {
  for (const auto& [Key, Value] : Options)
    if (Key == "password")
      return true;
  return false;
}

} // namespace

std::optional<TConnOptions> ConnOptions(const std::string& Name) {
  char* Error = nullptr;
  PQconninfoOption* Parsed = pg::Libpq().PQconninfoParse(Name.c_str(), &Error);
  // libpq's message may quote a piece of the name, which may hold a password.
  pg::Libpq().PQfreemem(Error);
  if (!Parsed)
    return std::nullopt;
  TConnOptions Result;
  for (const PQconninfoOption* O = Parsed; O->keyword; ++O)
    if (O->val && *O->val)
      Result.emplace_back(O->keyword, O->val);
  pg::Libpq().PQconninfoFree(Parsed);
  return Result;
}

std::string WithoutPassword(const std::string& Name) {
  const auto Options = ConnOptions(Name);
  if (!Options || !HasPassword(*Options))
    return Name;
  std::size_t SchemeEnd = 0;
  for (const std::string Scheme : {"postgresql://", "postgres://"})
    if (Name.rfind(Scheme, 0) == 0)
      SchemeEnd = Scheme.size();
  const std::string Stripped =
      SchemeEnd ? UriWithoutPassword(Name, SchemeEnd) : KeywordsWithoutPassword(Name);
  // A password the texts above do not find (a URI's encoded "%70assword")
  // leaves the name for its options, written out without it.
  if (const auto Left = ConnOptions(Stripped); Left && !HasPassword(*Left))
    return Stripped;
  std::string Rebuilt;
  for (const auto& [Key, Value] : *Options)
    if (Key != "password")
      Rebuilt += (Rebuilt.empty() ? "" : " ") + Key + "=" + Quoted(Value);
  return Rebuilt;
}

} // namespace vcl::pg

// Stand-in for the command-line checker until the analysis engine is linked in.
#include <cstdio>

int main() {
  std::fputs("elvarin-cli : le vérificateur n'est pas encore construit dans cet arbre.\n", stderr);
  return 1;
}

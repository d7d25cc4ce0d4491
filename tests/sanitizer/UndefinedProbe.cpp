// A program whose one deed is undefined: a signed addition past INT_MAX, the
// operands from its arguments so that no compiler folds it away. Built in
// sanitizer builds only, for halts_test.sh.
#include <climits>
#include <cstdio>

int main(int argc, char**) {
    int sum = INT_MAX - 1 + argc;
    sum += argc;
    std::printf("%d\n", sum);
    return 0;
}

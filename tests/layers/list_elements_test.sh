#!/usr/bin/env bash
# The list-elements check fails on a drawing that calls a recorded GL command
# directly, naming file:line and the command, and passes on one that calls it
# through Gl:: or calls only what lists do not record.
# Usage: list_elements_test.sh <path of check_list_elements.sh>
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/render"
printf 'void A() {\n    Gl::Begin(GL_LINES);\n    Gl::Vertex3f(0, 0, 0);\n    GLint v; glGetIntegerv(GL_VIEWPORT, &v);\n    // glVertex3f(1, 1, 1) in a comment\n    Gl::End();\n}\n' > "$tree/render/Good.cpp"
printf 'void T() { glColor4f(1, 1, 1, 1); }\n' > "$tree/render/ScreenText.cpp"
if ! out=$("$check" "$tree"); then
    echo "FAIL: drawing through Gl:: was refused:"; echo "$out"; exit 1
fi
printf 'void B() {\n    Gl::Begin(GL_LINES);\n    glVertex3f(0, 0, 0); glNormal3d(0, 0, 1);\n    Gl::End();\n    gluSphere(q, 1, 8, 8);\n}\n' > "$tree/render/Bad.cpp"
if out=$("$check" "$tree"); then
    echo "FAIL: direct calls passed:"; echo "$out"; exit 1
fi
for expected in "render/Bad.cpp:3: glVertex3f" "render/Bad.cpp:3: glNormal3d" "render/Bad.cpp:5: gluSphere"; do
    if ! grep -q "^$expected is recorded" <<<"$out"; then
        echo "FAIL: no line '$expected'"; echo "$out"; exit 1
    fi
done
echo "the list-elements check passes Gl:: and refuses direct calls"

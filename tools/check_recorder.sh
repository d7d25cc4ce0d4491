#!/usr/bin/env bash
# The recorder's fence: the code of every folder whose OpenGL column in
# tools/layers.txt says "rec" runs while display lists record, so it calls GL
# only through the recorder (scene/ListElements.h: Gl::, charged to the
# drawing budget; GlNow::, at paint time, refusing while a list records).
# Reads the compiled objects, not the text, so that no spelling of a call
# passes.
#
# What it reads: what goes into the program. Its link writes the linker's
# map (<build>/app/vexilon.map, app/CMakeLists.txt), whose LOAD lines name
# every object, archive and shared library the linker was given; each of
# them built in the folder of a line of the table is read with nm: every
# member of an archive, an object as it is (the executable's own, an OBJECT
# library's), a shared library's dynamic symbols. One that the check cannot
# read is refused: built outside the table's folders, taken from the source
# tree, or of another kind. Every folder of the table must be among them
# through its library, libvx_<folder>.a (a folder left unbuilt is not
# skipped). The system's libraries (Qt, GL, C and C++) are not read.
#
# What a member of a fenced folder may not reference (U, or weak: w, v):
# - a GL or GLU function a list records: any but the queries (glGet*,
#   glIsList, glIsEnabled, ...), list and texture names, pixel storage,
#   client state, the render mode, flush and finish; GLU's quadric objects,
#   projections, image scaling and its tessellator (which issues no GL: it
#   calls the callbacks given it, and a GL command given as one is itself a
#   reference);
# - whatever hands out GL functions by name: dlsym, dlvsym, any
#   ...GetProcAddress... or ..._get_proc_address (GLX, EGL, OSMesa, Mesa's
#   dispatch, QOpenGLContext's), QOpenGLContext's handle (the platform's
#   context, whose getProcAddress is virtual);
# - what hands out Qt's GL function tables: QOpenGLContext::functions and
#   extraFunctions, QOpenGLVersionFunctionsFactory;
# and no symbol of any kind (defined too: a table of Qt's is used through
# inline members, which leave no reference when inlined and a definition of
# their own when not) may name Qt's GL function tables (QOpenGLFunctions,
# QOpenGLExtraFunctions, QOpenGLFunctions_*, QAbstractOpenGLFunctions), a
# class of Qt's that issues GL itself (QOpenGLPaintDevice, QOpenGLTexture,
# QOpenGLTextureBlitter, QOpenGLBuffer, QOpenGLFramebufferObject,
# QOpenGLShader, QOpenGLShaderProgram, QOpenGLVertexArrayObject) or QLibrary
# (a library loaded by hand, whose resolve hands out GL by name). A member
# that paints with QPainter (its constructor on a device, or begin) and
# names a GL widget in any symbol (QOpenGLWidget, QOpenGLWindow, or a class
# of the build that defines paintGL, initializeGL or resizeGL) paints with
# Qt's GL paint engine: reported too. QPainter on images, pixmaps and other
# widgets stays legal.
#
# GL through the unfenced folders: a member of a folder that is not fenced
# (platform, dialogs, core, ...) that would be reported in a fenced one
# issues GL of its own; so does one that references a symbol such a member
# defines, followed member by member through every unfenced member read (a
# virtual table's entries are references too, so a service's virtual
# functions are followed from where its table is). A fenced member that
# references a symbol such a member defines is reported: what it calls
# would record uncharged while a list records. The one reference not
# followed: to a GL widget's callback (paintGL, initializeGL, resizeGL) from
# the member that holds that class's virtual table, since Qt calls them as
# it paints (the program's own paint in them goes through GlNow::, which
# refuses while a list records); from any other member, fenced or not, it
# is followed like the rest.
# Not seen: GL that Qt issues on its own when asked to paint a GL widget
# (a repaint, a grab of its framebuffer), QPainter on a GL widget in a
# member whose symbols name no GL widget (a pointer to a plain QPaintDevice
# handed in), a direct call of a callback from the member that holds its
# class's virtual table, and GL issued by the system's libraries.
#
# Only the recorder opens and ends lists: glNewList and glEndList are
# reported in every member read, fenced or not. The recorder is exempt by
# what it is: the members of the library of its own in scene
# (libvx_recorder.a) named in recorder_members below, which must hold the
# recorder, ListElements.cpp.o (the others are exempt where they are built);
# any other member of that library, and a member of that name in any other
# library, is checked as the scene folder's code. The program's main must be
# among the members read, once.
# Prints each as library(member): symbol (why) (an object's library is its
# folder within the folder's build folder; a shared library's member is
# .dynsym) and fails.
# Usage: check_recorder.sh <source root> <build folder>   (nm: $NM, else nm;
# ar: $AR, else ar)
set -euo pipefail
root=$(cd "$1" && pwd -P)
build=$(cd "$2" && pwd -P)
nm=${NM:-nm}
ar=${AR:-ar}
table=$root/tools/layers.txt
recorder_folder=scene
recorder_library=libvx_recorder.a
# The recorder's members: recording with charges, counting what lists bin,
# splitting a picture into parts.
recorder_members="ListElements.cpp.o BinnedCounts.cpp.o PictureParts.cpp.o"
program_map=$build/app/vexilon.map

fail() {
    echo "check_recorder: $*" >&2
    exit 1
}

folders=()
declare -A gl_of
while read -r f gl; do
    folders+=("$f")
    gl_of[$f]=$gl
done < <(awk '!/^[ \t]*(#|$)/ { print $1, $3 }' "$table")
fenced=$(awk '!/^[ \t]*(#|$)/ && $3 == "rec" { print $1 }' "$table")
if [ -z "$fenced" ]; then fail "no folder of $table says rec"; fi
recorder=$build/$recorder_folder/$recorder_library
if [ ! -f "$recorder" ]; then fail "$recorder is not built"; fi
held=$("$ar" t "$recorder")
if ! grep -qx ListElements.cpp.o <<<"$held"; then
    fail "$recorder_library holds no ListElements.cpp.o (${held//$'\n'/ }): the recorder's library holds the recorder"
fi

# The program's inputs: a relative path is the link's own, run in the
# program's build folder (or, by some generators, in the build's top).
if [ ! -f "$program_map" ]; then
    fail "$program_map is not written: the program's link writes its map (app/CMakeLists.txt), which names what the check reads"
fi
map_folder=${program_map%/*}
inputs=()
declare -A linked
while IFS= read -r given; do
    case $given in
        /*) path=$given ;;
        *)
            if [ -e "$map_folder/$given" ]; then
                path=$map_folder/$given
            elif [ -e "$build/$given" ]; then
                path=$build/$given
            else
                fail "the program links $given, which is not there"
            fi
            ;;
    esac
    if [ -e "$path" ]; then path=$(realpath "$path"); fi
    case $path in
        "$build"/* | "$root"/*) ;;
        *) continue ;;
    esac
    if [ ! -e "$path" ]; then fail "the program links $given, which is not there"; fi
    if [ -n "${linked[$path]:-}" ]; then continue; fi
    linked[$path]=1
    inputs+=("$path")
done < <(sed -n 's/^LOAD //p' "$program_map")
for f in "${folders[@]}"; do
    if [ -z "${linked[$build/$f/libvx_$f.a]:-}" ]; then
        fail "the program does not link $build/$f/libvx_$f.a: every folder of $table goes into the program through its library, and is read there"
    fi
done

listing=$(mktemp)
trap 'rm -f "$listing"' EXIT
for path in "${inputs[@]}"; do
    rel=${path#"$build"/}
    folder=${rel%%/*}
    if [ "$rel" = "$path" ] || [ "$rel" = "$folder" ] || [ -z "${gl_of[$folder]:-}" ]; then
        fail "the program links $path, which no folder of $table builds: the check does not read it"
    fi
    gl=${gl_of[$folder]}
    within=${rel#*/}
    name=${path##*/}
    place=${within%/*}
    if [ "$place" = "$within" ]; then place=.; fi
    # Each line: folder, whether it is fenced, library, member, symbol, type.
    case $name in
        *.a)
            exempt=
            if [ "$folder" = "$recorder_folder" ] && [ "$within" = "$recorder_library" ]; then exempt=$recorder_members; fi
            "$nm" -A -P "$path" | sed "s|^[^[]*\\[|$folder $gl $name |; s|\\]: | |" |
                awk -v exempt="$exempt" 'BEGIN { split(exempt, e, " "); for (i in e) skip[e[i]] = 1 } !($4 in skip)' \
                >> "$listing"
            ;;
        *.o | *.obj)
            "$nm" -P "$path" | sed "s|^|$folder $gl $place $name |" >> "$listing"
            ;;
        *.so | *.so.*)
            # Versioned names (name@VERSION) are read as the name.
            "$nm" -D -P "$path" | sed "s|^|$folder $gl $name .dynsym |; s|@[^ ]*||" >> "$listing"
            ;;
        *)
            fail "the program links $path, which the check cannot read (an archive, an object or a shared library)"
            ;;
    esac
done

awk '
    BEGIN {
        n = split("glIsList glGenLists glDeleteLists glFeedbackBuffer glSelectBuffer glRenderMode " \
                  "glColorPointer glEdgeFlagPointer glIndexPointer glNormalPointer glTexCoordPointer " \
                  "glVertexPointer glInterleavedArrays glEnableClientState glDisableClientState " \
                  "glPixelStoref glPixelStorei glReadPixels glGenTextures glDeleteTextures " \
                  "glAreTexturesResident glIsTexture glPushClientAttrib glPopClientAttrib glFlush glFinish " \
                  "glIsEnabled gluNewQuadric gluDeleteQuadric gluQuadricNormals gluQuadricTexture " \
                  "gluQuadricOrientation gluQuadricDrawStyle gluProject gluUnProject gluScaleImage " \
                  "gluErrorString gluGetString gluNewTess gluDeleteTess gluTessBeginPolygon " \
                  "gluTessBeginContour gluTessVertex gluTessEndContour gluTessEndPolygon gluTessProperty " \
                  "gluGetTessProperty gluTessNormal gluTessCallback gluBeginPolygon gluNextContour " \
                  "gluEndPolygon", a, " ")
        for (i = 1; i <= n; i++) allowed[a[i]] = 1
        n = split("dlsym dlvsym __libc_dlsym __libc_dlvsym", a, " ")
        for (i = 1; i <= n; i++) lookup[a[i]] = 1
        # Qt'"'"'s GL widgets; the build'"'"'s own are added as they are read.
        widgets["13QOpenGLWidget"] = 1
        widgets["13QOpenGLWindow"] = 1
        through = "call GL through Gl:: or GlNow::, scene/ListElements.h"
        why_tables = "Qt'"'"'s GL function tables pass the recorder; " through
        why_classes = "Qt'"'"'s GL classes issue GL within Qt, past the recorder; " through
        why_library = "a library loaded by hand hands out GL by name, past the recorder; " through
        why_context = "QOpenGLContext hands out Qt'"'"'s GL function tables; " through
        why_factory = "the factory hands out Qt'"'"'s GL function tables; " through
        why_name = "GL found by name passes the recorder; call it through Gl:: or GlNow::, scene/ListElements.h"
        why_records = "lists record it; call it through Gl:: or GlNow::, scene/ListElements.h"
        why_painter = "QPainter on a GL widget paints with Qt'"'"'s GL paint engine, past the recorder; " through
        why_lists = "only the recorder opens and ends lists, Gl::RecordList"
        defined_types = "^[TDBRWVGSCiu]$"
    }
    # folder gl library member symbol type
    {
        id = $1 SUBSEP $3 SUBSEP $4
        if (!(id in label)) {
            label[id] = $3 "(" $4 ")"
            fenced[id] = $2 == "rec"
            order[++members] = id
        }
        rows++
        I[rows] = id; S[rows] = $5; T[rows] = $6
        if ($5 == "main" && $6 == "T") mains++
        if ($6 ~ defined_types) {
            defines[id, $5] = 1
            if ($5 ~ /^_ZN.+(7paintGLEv|12initializeGLEv|8resizeGLEii)$/) widgets[callback_class($5)] = 1
        }
    }
    # The class of a GL widget'"'"'s callback (its nested name, mangled), and
    # that class'"'"'s virtual table.
    function callback_class(s) {
        sub(/^_ZN/, "", s)
        sub(/(7paintGLEv|12initializeGLEv|8resizeGLEii)$/, "", s)
        return s
    }
    function vtable_of(c,    length_of_name) {
        if (match(c, /^[0-9]+/)) {
            length_of_name = substr(c, 1, RLENGTH) + 0
            if (RLENGTH + length_of_name == length(c)) return "_ZTV" c
        }
        return "_ZTVN" c "E"
    }
    # Why a symbol of a member would be reported in a fenced folder ("" if
    # it would not).
    function why(s, t,    referenced) {
        if (s ~ /^_Z.*[0-9](QOpenGLFunctions|QOpenGLExtraFunctions|QAbstractOpenGLFunctions)/) return why_tables
        if (s ~ /^_Z.*[^0-9](18QOpenGLPaintDevice|14QOpenGLTexture|21QOpenGLTextureBlitter|13QOpenGLBuffer|24QOpenGLFramebufferObject|13QOpenGLShader|20QOpenGLShaderProgram|24QOpenGLVertexArrayObject)/)
            return why_classes
        if (s ~ /^_Z.*[^0-9]8QLibrary/) return why_library
        referenced = t == "U" || t == "w" || t == "v"
        if (!referenced) return ""
        if (s ~ /^_ZNK14QOpenGLContext(9functionsEv|14extraFunctionsEv)/) return why_context
        if (s ~ /^_Z.*[0-9]QOpenGLVersionFunctionsFactory/) return why_factory
        if (s in lookup || tolower(s) ~ /get_?proc_?address/ || s == "_ZNK14QOpenGLContext6handleEv") return why_name
        if (s ~ /^glu?[A-Z]/ && !(s in allowed) && s !~ /^glGet/) return why_records
        return ""
    }
    # A compiler'"'"'s part or copy of a function (F.cold, F.isra.0) is
    # reported as the function, once.
    function report(id, s, because) {
        sub(/\..*$/, "", s)
        if ((id SUBSEP s) in reported) return
        reported[id, s] = 1
        printf "%s: %s (%s)\n", label[id], s, because
        ++bad
    }
    # An unfenced member that issues GL of its own, or through another:
    # own[m] the symbol it references, or from[m] and via[m] the member and
    # symbol it reaches that through.
    function issue(m, s) { if (!(m in issues)) { issues[m] = 1; own[m] = s } }
    function chain(m) {
        if (m in own) return "references " own[m]
        return "references " via[m] " of " label[from[m]] ", which " chain(from[m])
    }
    # The unfenced member that defines s and issues GL, as the reference of
    # member m reaches it; "" if none.
    function issuer(m, s,    k) {
        if (!(s in definers)) return ""
        if (s ~ /^_ZN.+(7paintGLEv|12initializeGLEv|8resizeGLEii)$/ && ((m SUBSEP vtable_of(callback_class(s))) in defines))
            return ""
        for (k = 1; k <= definers[s]; k++)
            if (definer[s, k] in issues) return definer[s, k]
        return ""
    }
    END {
        for (r = 1; r <= rows; r++) {
            id = I[r]; s = S[r]; t = T[r]
            referenced = t == "U" || t == "w" || t == "v"
            if (referenced) refs[id, ++nrefs[id]] = s
            else if (t ~ defined_types && !fenced[id] && !((id SUBSEP s) in listed)) {
                listed[id, s] = 1
                definer[s, ++definers[s]] = id
            }
            if (referenced && s ~ /^_ZN8QPainter(C[12]EP12QPaintDevice|5beginEP12QPaintDevice)$/)
                painter[id, ++painters[id]] = s
            for (w in widgets) if (s ~ ("^_Z.*[^0-9]" w)) widget[id] = 1
            if (referenced && (s == "glNewList" || s == "glEndList")) {
                report(id, s, why_lists)
                continue
            }
            because = why(s, t)
            if (because == "") continue
            if (fenced[id]) report(id, s, because)
            else issue(id, s)
        }
        for (i = 1; i <= members; i++) {
            id = order[i]
            if (!(id in widget)) continue
            for (k = 1; k <= painters[id]; k++) {
                if (fenced[id]) report(id, painter[id, k], why_painter)
                else issue(id, painter[id, k])
            }
        }
        # Followed through the unfenced members until none is added.
        do {
            added = 0
            for (i = 1; i <= members; i++) {
                id = order[i]
                if (fenced[id] || (id in issues)) continue
                for (k = 1; k <= nrefs[id]; k++) {
                    d = issuer(id, refs[id, k])
                    if (d == "") continue
                    issues[id] = 1; from[id] = d; via[id] = refs[id, k]
                    added = 1
                    break
                }
            }
        } while (added)
        for (i = 1; i <= members; i++) {
            id = order[i]
            if (!fenced[id]) continue
            for (k = 1; k <= nrefs[id]; k++) {
                d = issuer(id, refs[id, k])
                if (d != "")
                    report(id, refs[id, k], "defined in " label[d] ", which " chain(d) \
                           ": unfenced code the fenced folders call would record it uncharged; " through)
            }
        }
        if (bad) { printf "%d GL reference(s) outside the recorder\n", bad; exit 1 }
        if (mains != 1) {
            printf "check_recorder: %d members define the program'"'"'s main; it must be read with the rest\n", mains
            exit 1
        }
        printf "%d members checked: only the recorder calls the GL commands lists record\n", members
    }
' "$listing"

"""Checks that the Windows zip reads well for a modeller: the programs, a
README.txt of plain Windows text that starts with how to run the example, the
guide as one HTML page with its pictures inside, the README.md that the
listing names, and the example model.
    python3 tests/check_package.py PACKAGE.zip"""
import pathlib
import sys
import zipfile

package = zipfile.ZipFile(sys.argv[1])
root = package.namelist()[0].split("/")[0] + "/"
names = {name[len(root):] for name in package.namelist()}
problems = []
# The example files, from the list that CMake installs.
examples_list = pathlib.Path(__file__).resolve().parent.parent / "examples" / "package-files.txt"
examples = ["examples/" + line.strip() for line in examples_list.read_text().splitlines()
            if line.strip() and not line.startswith("#")]
for wanted in ["tubnet.exe", "tubnet-view.exe", "tubnet-cfp.exe", "tubnet-input.exe",
               "README.txt", "README.md", "user-guide.html"] + examples:
    if wanted not in names:
        problems.append(f"{wanted} is missing")
if "README.txt" in names:
    readme = package.read(root + "README.txt").decode("ascii")
    if readme.replace("\r\n", "").count("\n") > 0:
        problems.append("README.txt has line ends other than CR LF")
    if "```" in readme or "](" in readme:
        problems.append("README.txt holds Markdown markup")
    if "INPUT.DAT onto" not in readme[:1500]:
        problems.append("README.txt does not start with how to run the example")
if "user-guide.html" in names:
    guide = package.read(root + "user-guide.html").decode("utf-8")
    if "<h1>" not in guide or "data:image/png;base64," not in guide:
        problems.append("user-guide.html lacks its headings or its pictures")
    if 'src="' in guide.replace('src="data:', ""):
        problems.append("user-guide.html shows a picture from a file of its own")
for problem in problems:
    print("FAIL: " + problem)
sys.exit(1 if problems else 0)

# Every target installs the Debian packages it needs first, so each works on a
# fresh Debian 12 or 13 machine. CI=true turns warnings into errors.
#
# run and build make the program and the companion alone (build/program), with
# the build's packages; the other targets build everything (build/default),
# with the tests' packages too.

JOBS ?= $(shell nproc)
CMAKE_FLAGS := -DKORVELLIN_WARNINGS_AS_ERRORS=$(if $(filter true,$(CI)),ON,OFF)

.PHONY: run test quick-test lint sanitize fuzz bench package wheel web build build-all \
	deps-build deps-python deps-test deps-web

run: build
	./build/program/src/ui/korvellin

build: deps-build
	cmake --preset program $(CMAKE_FLAGS)
	cmake --build --preset program -j $(JOBS)

# With the web build, which the tests labelled web use.
test: deps-test build-all web
	ctest --preset default -j $(JOBS)

# Without the packaging tests, which install, package and build everything again,
# nor the web build (the tests labelled web skip without it).
quick-test: deps-test build-all
	ctest --preset default -j $(JOBS) -LE packaging

# Formatting of every C++ file, clang-tidy on src/; needs a configured build
# and the headers the build writes, nothing else built.
lint: deps-test
	cmake --preset default $(CMAKE_FLAGS)
	cmake --build --preset default --target korvellin_generated_headers
	scripts/lint.sh build/default

sanitize: deps-test
	cmake --preset sanitize $(CMAKE_FLAGS)
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)
	# The library's threads under ThreadSanitizer: that test alone.
	cmake --preset tsan $(CMAKE_FLAGS)
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

fuzz: deps-test
	KORVELLIN_WARNINGS_AS_ERRORS=$(if $(filter true,$(CI)),ON,OFF) fuzz/run-briefly.sh

bench: deps-test build-all
	./build/default/bench/korvellin-bench
	./build/default/bench/library-floor
	bench/companion-throughput.sh build/default

# The umask of Debian's own package builds, which the archive's modes follow.
package: deps-test build-all
	umask 0022 && cpack --config build/default/CPackConfig.cmake -B build/package

# The Python module as a wheel in build/wheel, for virtual environments of
# Debian's Python; the same as pip install . builds.
wheel: deps-python
	scripts/build-wheel.sh build/wheel build/wheel-build

# The generator as WebAssembly in build/web: the npm package korvellin and its
# tarball. A build of its own with emscripten, which the others never need.
web: deps-web
	scripts/build-web.sh build/web $(CMAKE_FLAGS)

build-all: deps-test
	cmake --preset default $(CMAKE_FLAGS)
	cmake --build --preset default -j $(JOBS)

deps-build:
	scripts/install-deps.sh build

deps-python:
	scripts/install-deps.sh python

# With what the browser tests take from the npm registry (axe-core), into
# build/web-test-tools: the last step that may use the network.
deps-test:
	scripts/install-deps.sh test
	scripts/install-npm-deps.sh build/web-test-tools

deps-web:
	scripts/install-deps.sh web

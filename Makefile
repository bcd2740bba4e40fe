# Entry points: `make run` and `make test` (both install what is missing first).
BUILD_DIR    ?= build
SAN_DIR      ?= build-sanitize
JOBS         ?= $(shell nproc)
FUZZ_SECONDS ?= 600
PREFIX       ?= /usr/local

PACKAGES := build-essential cmake qt6-base-dev qt6-charts-dev qt6-pdf-dev libqt6sql6-sqlite libqt6opengl6-dev libgl-dev libxkbcommon-dev libvulkan-dev libssl-dev zlib1g-dev \
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
            fonts-dejavu-core fonts-noto-color-emoji clang libclang-rt-dev clang-format ccache \
            desktop-file-utils appstream

# ccache takes paths inside the checkout as relative, so that a clone in another folder (CI's) reuses what an earlier
# build of the same sources compiled.
export CCACHE_BASEDIR ?= $(CURDIR)

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run install package test test-release test-sanitize sanitize-tree bench fuzz format format-check \
        translations clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ -z "$$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial -e auxfiles)" ]; then $(SUDO) apt-get update; fi; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

# `make test` turns warnings into errors; the trees keep it in their cache, so that a later `make run` does not
# rebuild everything for a flag.
WARNINGS_AS_ERRORS ?=
werror = $(if $(WARNINGS_AS_ERRORS),-DVARNHOLT_WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS))

# The benchmarks share the Release build; set here, so that a `make bench` before does not leave them in `make test`.
configure = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_COMPILER=g++ $(werror)

build: deps
	$(configure)
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	$(BUILD_DIR)/bin/Varnholt

install: build
	cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The .deb lands in the build folder.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

test: WARNINGS_AS_ERRORS = ON
test: format-check test-release test-sanitize

test-release: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Built with Clang, while the Release tree is built with GCC: two compilers see every change. The fuzz targets are
# built in the same tree, on the same instrumented libraries (`make fuzz`).
sanitize-tree: deps
	cmake -S . -B $(SAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DVARNHOLT_SANITIZE=ON -DVARNHOLT_FUZZ=ON \
	  -DVARNHOLT_BUILD_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ $(werror)

test-sanitize: sanitize-tree
	cmake --build $(SAN_DIR) -j$(JOBS)
	cd $(SAN_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_BUILD_BENCH=ON
	cmake --build $(BUILD_DIR) -j$(JOBS)
	@for b in $$(find $(BUILD_DIR)/bench -maxdepth 1 -type f -perm -u+x -name 'bench_*' | sort); do \
	  echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; \
	done

fuzz: sanitize-tree
	cmake --build $(SAN_DIR) --target fuzz_parsereplay fuzz_storereader -j$(JOBS)
	fuzz/run.sh $(SAN_DIR)/fuzz/fuzz_parsereplay $(FUZZ_SECONDS) fuzz/seeds
	fuzz/run.sh $(SAN_DIR)/fuzz/fuzz_storereader $(FUZZ_SECONDS) fuzz/seeds-store

# Brings translations/*.ts up to date with the texts of the sources; then translate what is new in Qt Linguist.
translations: deps
	$(configure)
	cmake --build $(BUILD_DIR) --target update_translations

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming the lines, when a tracked source differs from what `make format` would make of it.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR)

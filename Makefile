# The two commands: `make run` and `make test`.
BUILD_DIR ?= build
PROGRAM ?= rosterva
JOBS ?= $(shell nproc)
# CI turns warnings into errors (CI=true is set for its runs).
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: setup configure build run test clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD_DIR) $(PROGRAM)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

//! Types that hold themselves through a box, and the order and encoding of values that may be
//! absent or are only borrowed.

mod common;

use std::cmp::Ordering;
use std::time::{Duration, UNIX_EPOCH};

use common::hex;
use quarn::{Decode, Encode, EncodeRef, ErrorKind, SliceReader, ValueOrd};
use quarn_derive::{Sequence, ValueOrd};

/// `Node ::= SEQUENCE { value INTEGER, next Node OPTIONAL }`
#[derive(Clone, Debug, PartialEq, Eq, Sequence, ValueOrd)]
struct Node {
    value: u8,
    next: Option<Box<Node>>,
}

/// `Root ::= SEQUENCE { node Node }`, the node held by a box that is always there.
#[derive(Debug, PartialEq, Eq, Sequence)]
struct Root {
    node: Box<Node>,
}

/// Values 1, 2, ... `depth`, each node holding the next.
fn chain(depth: u8) -> Node {
    (1..depth).rev().fold(
        Node {
            value: depth,
            next: None,
        },
        |next, value| Node {
            value,
            next: Some(Box::new(next)),
        },
    )
}

#[test]
fn a_chain_three_deep_round_trips() {
    let der = hex("300d 020101 3008 020102 3003 020103");
    assert_eq!(Node::from_der(&der).unwrap(), chain(3));
    assert_eq!(chain(3).to_der().unwrap(), der);

    let root = Root {
        node: Box::new(chain(2)),
    };
    let root_der = hex("300a 3008 020101 3003 020102");
    assert_eq!(root.to_der().unwrap(), root_der);
    assert_eq!(Root::from_der(&root_der).unwrap(), root);
}

#[test]
fn the_reader_depth_limit_stops_a_chain_one_node_past_it() {
    // Each node opens one window, its content, and the deepest node's INTEGER one more.
    let deepest = u8::try_from(SliceReader::MAX_DEPTH - 1).unwrap();
    let at_limit = chain(deepest).to_der().unwrap();
    assert_eq!(Node::from_der(&at_limit).unwrap(), chain(deepest));

    let past_limit = chain(deepest + 1).to_der().unwrap();
    let err = Node::from_der(&past_limit).unwrap_err();
    assert_eq!(err.kind(), ErrorKind::DepthExceeded);
}

#[test]
fn absent_orders_before_present_and_boxes_order_as_their_values() {
    let cases = [
        (None, None, Ordering::Equal),
        (None, Some(0u8), Ordering::Less),
        (Some(0), None, Ordering::Greater),
        (Some(1), Some(2), Ordering::Less),
        (Some(2), Some(2), Ordering::Equal),
    ];
    for (a, b, expected) in cases {
        assert_eq!(a.value_cmp(&b).unwrap(), expected, "{a:?} against {b:?}");
        let (a, b) = (a.map(Box::new), b.map(Box::new));
        assert_eq!(
            a.value_cmp(&b).unwrap(),
            expected,
            "boxed {a:?} against {b:?}"
        );
    }
}

#[test]
fn owned_bytes_and_system_times_order_as_their_asn1_forms() {
    let bytes: [(Vec<u8>, Vec<u8>); 3] = [
        (vec![1], vec![1, 0]),
        (vec![2], vec![1, 9]),
        (vec![], vec![]),
    ];
    for (a, b) in bytes {
        assert_eq!(a.value_cmp(&b).unwrap(), a.as_slice().cmp(b.as_slice()));
    }
    let early = UNIX_EPOCH + Duration::from_secs(1);
    let late = early + Duration::from_nanos(1);
    assert_eq!(early.value_cmp(&late).unwrap(), Ordering::Less);
    assert_eq!(late.value_cmp(&early).unwrap(), Ordering::Greater);
}

#[test]
fn a_borrowed_value_encodes_as_itself_and_its_absence_as_nothing() {
    let node = chain(2);
    assert_eq!(
        Some(EncodeRef(&node)).to_der().unwrap(),
        node.to_der().unwrap()
    );
    assert_eq!(None::<EncodeRef<Node>>.to_der().unwrap(), Vec::<u8>::new());
}

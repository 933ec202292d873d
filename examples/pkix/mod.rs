//! The PKIX structures that real certificates, CRLs, requests, keys and signed messages are made
//! of (RFC 5280, 2986, 5208/5958 and 5652), written as plain Rust types with the derives alone.
//! The certificate example and the conformance tests share them; each uses a part, hence the
//! `dead_code` allowance.
#![allow(dead_code)]

pub mod cms;
pub mod crl;
pub mod extensions;
pub mod general_name;
pub mod name;
pub mod oid;
pub mod pkcs;
pub mod text;
pub mod x509;

//! Decodes an LDAPv3 message (RFC 4511) with types made by the derives alone and prints the
//! operation; a search request is shown with its filter.
//!
//! ```text
//! cargo run --example ldap                  # the embedded sample, a search made by pyasn1
//! cargo run --example ldap -- message.der   # one LDAPMessage
//! ```

#[path = "../protocols/driver.rs"]
mod driver;
#[path = "../protocols/ldap.rs"]
mod ldap;

use std::process::ExitCode;

use quarn::{Decode, Encode};

use ldap::{AuthenticationChoice, Filter, LdapMessage, ProtocolOp, Substring};

const SAMPLE: &[u8] = include_bytes!("../../tests/data/protocols/ldap-search-request.der");

fn text(bytes: &[u8]) -> String {
    String::from_utf8_lossy(bytes).into_owned()
}

/// The filter in the string form of RFC 4515.
fn filter(filter: &Filter<'_>) -> String {
    let all = |op: &str, filters: &quarn::asn1::SetOf<Filter<'_>>| {
        let inner: String = filters.iter().map(self::filter).collect();
        format!("({op}{inner})")
    };
    match filter {
        Filter::And(filters) => all("&", filters),
        Filter::Or(filters) => all("|", filters),
        Filter::Not(negated) => format!("(!{})", self::filter(negated)),
        Filter::EqualityMatch(ava) => format!(
            "({}={})",
            text(ava.attribute_desc.as_bytes()),
            text(ava.assertion_value.as_bytes())
        ),
        Filter::GreaterOrEqual(ava) => format!(
            "({}>={})",
            text(ava.attribute_desc.as_bytes()),
            text(ava.assertion_value.as_bytes())
        ),
        Filter::Present(attribute) => format!("({}=*)", text(attribute.as_bytes())),
        Filter::Substrings(substrings) => {
            let parts = &substrings.substrings;
            let mut pattern = String::new();
            if !matches!(parts.first(), Some(Substring::Initial(_))) {
                pattern.push('*');
            }
            for part in parts {
                match part {
                    Substring::Initial(value) | Substring::Any(value) => {
                        pattern += &text(value.as_bytes());
                        pattern.push('*');
                    }
                    Substring::Final(value) => pattern += &text(value.as_bytes()),
                }
            }
            format!("({}={pattern})", text(substrings.attribute_type.as_bytes()))
        }
    }
}

fn describe(der: &[u8]) -> quarn::Result<(String, Vec<u8>)> {
    let message = LdapMessage::from_der(der)?;
    let operation = match &message.protocol_op {
        ProtocolOp::BindRequest(bind) => {
            let how = match &bind.authentication {
                AuthenticationChoice::Simple(_) => "simple".to_owned(),
                AuthenticationChoice::Sasl(sasl) => {
                    format!("SASL {}", text(sasl.mechanism.as_bytes()))
                }
            };
            format!(
                "bind as {:?}, version {}, {how}",
                text(bind.name.as_bytes()),
                bind.version
            )
        }
        ProtocolOp::BindResponse(response) => format!("bind response: {:?}", response.result_code),
        ProtocolOp::UnbindRequest(_) => "unbind".to_owned(),
        ProtocolOp::SearchRequest(search) => format!(
            "search {:?} ({:?}) for {} returning {:?}",
            text(search.base_object.as_bytes()),
            search.scope,
            filter(&search.filter),
            search
                .attributes
                .iter()
                .map(|a| text(a.as_bytes()))
                .collect::<Vec<_>>()
        ),
        ProtocolOp::SearchResEntry(entry) => format!(
            "entry {:?} with {} attributes",
            text(entry.object_name.as_bytes()),
            entry.attributes.len()
        ),
        ProtocolOp::SearchResDone(done) => format!("search done: {:?}", done.result_code),
        ProtocolOp::DelRequest(name) => format!("delete {:?}", text(name.as_bytes())),
    };
    let report = format!("message {}: {operation}", message.message_id);
    Ok((report, message.to_der()?))
}

fn main() -> ExitCode {
    driver::main(
        "ldap",
        "an LDAPMessage",
        ("ldap-search-request.der", SAMPLE),
        describe,
    )
}
